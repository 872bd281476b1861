/*
 * Shows one or two pages, depending on a one-character answer asked for on the first. Each page is
 * assembled from the tables of rows and columns below into a temporary PageBody, which is drawn
 * and dropped. The prompt is not part of that body: it is written straight to the screen on row
 * 21, so it has to follow Draw, which rewrites that row.
 */
#include "pages/preparation_pages.h"

#include <string_view>

#include "console/entry_field.h"
#include "console/text_screen.h"
#include "pages/page_body.h"

namespace quirnaldo {

namespace {

constexpr int kWhite = 15;
constexpr int kMagenta = 5;

// Justified by hand to end in column 75: the first line has 66 characters from column 10, the
// following ones 70 from column 6, and the last runs short.
constexpr std::string_view kIntroduction[] = {
    "La frutta si consuma per lo più  fresca, così come la natura ce la",
    "offre; tuttavia dai frutti, e anche dalle loro foglie, dai semi, dalle",
    "bucce o  dalla polpa, si possono  ricavare sciroppi, infusi  e decotti",
    "che ne  estraggono principi  attivi: sono  rimedi della  tradizione e,",
    "come ogni rimedio,  vanno usati con misura  e mai al posto  delle cure",
    "del medico. Nelle pagine dei singoli frutti (opzione 2 del menu), alla",
    "voce  \"MODI  DI  IMPIEGO\",  sono  indicati  decotti,  infusi  e  altre",
    "preparazioni, con le  cautele note per ciascuna di  esse: ecco dunque,",
    "qui di seguito, come si preparano.",
};

constexpr std::string_view kDecoction[] = {
    "Si fanno bollire per circa 10 minuti le parti prescritte",
    "(foglie, bucce, ecc.) in acqua, possibilmente distillata,",
    "in ragione di 20 grammi per ogni litro d'acqua.",
};
constexpr std::string_view kInfusion[] = {
    "Si versa acqua bollente sulle foglie (o sulle altre parti",
    "prescritte) e si lascia riposare il tutto, ben coperto,",
    "per 5-10 minuti, non di più; quindi si filtra il liquido",
    "e lo si beve, caldo o tiepido.",
};
constexpr std::string_view kSyrup[] = {
    "E' un liquido ottenuto da un infuso o da un decotto,",
    "filtrato e talvolta diluito ancora, al quale si aggiunge",
    "zucchero nel rapporto di 2 a 1.",
};
constexpr std::string_view kJuice[] = {
    "Si ottiene spremendo il frutto; per i frutti polposi si",
    "usa la centrifuga, oppure se ne grattugia o se ne trita la",
    "polpa e la si spreme. Il succo va bevuto appena fatto;",
    "quello che si vuole conservare per dopo va tenuto in",
    "recipienti di vetro, mai di alluminio.",
};

// Which block starts on which row.
struct BlockAt {
  int row;
  NamedBlock block;
};

constexpr PageLine kPageOneLines[] = {
    {4, 34, "Modi di impiego"},
    {20, 26, "Premere ENTER per pagina seguente"},
};
constexpr int kIntroductionRow = 6;
constexpr int kTextColumn = 6;
constexpr int kIndentColumn = 10;
constexpr BlockAt kPageOneBlocks[] = {
    {16, {"DECOTTO", 17, kDecoction}},
};

constexpr PageLine kPageTwoLines[] = {
    {4, 30, "Modi di impiego  (2)"},
    {21, 28, "Premere ENTER per tornare al menu"},
};
// The blocks fill rows 6 to 9, 11 to 13 and 15 to 19, with an empty row between them. A block that
// grows must push the later row numbers down, since a row set twice keeps only the later text.
constexpr BlockAt kPageTwoBlocks[] = {
    {6, {"INFUSO", 16, kInfusion}},
    {11, {"SCIROPPO", 16, kSyrup}},
    {15, {"SUCCO", 16, kJuice}},
};

// The one-character answer on row 21: its "░" at column 56, after the
// prompt from column 26.
constexpr int kAnswerRow = 21;
constexpr int kAnswerColumn = 56;
constexpr int kPromptColumn = 26;
// These 30 characters from column 26 leave the cursor on column 56, the field; a text of another
// length needs another kPromptColumn.
constexpr std::string_view kPrompt = "o premi M per tornare al menu ";
constexpr std::string_view kBackToMenu = "M";

void SetBlocks(PageBody& page, std::span<const BlockAt> blocks) {
  for (const BlockAt& at : blocks) page.SetBlock(at.row, at.block);
}

PageBody PageOne() {
  PageBody page;
  page.SetLines(kPageOneLines);
  page.SetText(kIntroductionRow, kIntroduction, kTextColumn, kIndentColumn);
  SetBlocks(page, kPageOneBlocks);
  return page;
}

PageBody PageTwo() {
  PageBody page;
  page.SetLines(kPageTwoLines);
  SetBlocks(page, kPageTwoBlocks);
  return page;
}

// The field is drawn before the prompt that leads up to it, as the menu
// does; the cursor ends on the field.
std::string AskForPageTwo(Console& console) {
  TextScreen& screen = console.screen;
  screen.MoveCursor(kAnswerRow, kAnswerColumn);
  // Cp437 makes this a single byte; the UTF-8 literal has three and would fill three cells.
  screen.Write(Cp437("░"));
  screen.MoveCursor(kAnswerRow, kPromptColumn);
  screen.SetCursorVisible(true);
  screen.Write(kPrompt);
  return EntryField(console, 1);
}

}  // namespace

void PreparationPages(Console& console) {
  TextScreen& screen = console.screen;
  screen.ClearScreen();
  screen.SetColors(kWhite, kMagenta);
  // Needed after SetColors, which recolours no cell by itself: this gives each cell the attribute
  // 5 * 16 + 15 = 95, or 15 on a monochrome display.
  screen.ClearScreen();
  PageOne().Draw(screen);
  // The field gives "m" back as "M".
  if (AskForPageTwo(console) == kBackToMenu) return;
  // Reached for every answer but "M", which returns with page one still on the screen.
  screen.ClearScreen();
  PageTwo().Draw(screen);
  console.keys.WaitKey();
  screen.ClearScreen();
}

}  // namespace quirnaldo
