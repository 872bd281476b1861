/*
 * Draws the framed menu once, then repeats only the prompt on row 23 until an acceptable digit
 * comes in. The drawing functions share the screen's current colours: the title and subtitle
 * switch to light red and back to white, so the rows drawn after them stay white. DrawMenu sets
 * light cyan last, which the placeholder and the prompt then use.
 */
#include "app/main_menu.h"

#include <string>

#include "console/entry_field.h"
#include "console/framed_row.h"

namespace quirnaldo {

namespace {

constexpr int kWhite = 15;
constexpr int kBlue = 1;
constexpr int kLightRed = 12;
constexpr int kLightCyan = 11;

constexpr int kPromptRow = 23;
constexpr int kPromptColumn = 11;
// The prompt has 59 characters, so from column 11 it fills columns 11-69 and leaves the cursor
// here, on the placeholder.
constexpr int kFieldColumn = 70;
constexpr std::string_view kPrompt =
    " Premi il numero corrispondente all'opzione scelta (1-8) : ";

struct OptionRow {
  int row;
  std::string_view left;
  std::string_view right;
};

constexpr OptionRow kOptionRows[] = {
    {10, "1) Istruzioni", "5) Elementi contenuti"},
    {13, "2) Proprietà singoli frutti", "6) Caratteristiche degli elementi"},
    {16, "3) Caratteristiche della frutta", "7) Modi di impiego"},
    {19, "4) Affezioni curate", "8) Uscita dal programma"},
};
constexpr int kLeftOptionColumn = 8;
constexpr int kRightOptionColumn = 44;
// Together with rows 4, 5, 7 and the four option rows these cover rows 3-20 once each.
constexpr int kEmptyRows[] = {3, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20};

// Row 4: the title centred in columns 4-76, then " ║" in white.
void DrawTitle(TextScreen& screen) {
  constexpr std::string_view kTitle = "QUIRNALDO";
  constexpr int kFieldWidth = 73;
  // (73 - 9) / 2 = 32 blanks go before the title, and the resize below adds 32 behind it.
  const int before = (kFieldWidth - static_cast<int>(kTitle.size())) / 2;
  std::string field = std::string(before, ' ') + std::string(kTitle);
  field.resize(kFieldWidth, ' ');
  screen.MoveCursor(4, kFrameLeft);
  screen.Write(Cp437("║"));
  screen.SetColors(kLightRed, kBlue);
  screen.Write(field);
  screen.SetColors(kWhite, kBlue);
  screen.WriteLine(Cp437(" ║"));
}

// Row 5: a 74-character light red field with the words from column 34.
void DrawSubtitle(TextScreen& screen) {
  constexpr std::string_view kSubtitle = "MENU PRINCIPALE";
  constexpr int kFieldWidth = 74;
  constexpr int kWordsColumn = 34;
  std::string field(kWordsColumn - (kFrameLeft + 1), ' ');
  field += kSubtitle;
  field.resize(kFieldWidth, ' ');
  screen.MoveCursor(5, kFrameLeft);
  screen.Write(Cp437("║"));
  screen.SetColors(kLightRed, kBlue);
  screen.Write(field);
  screen.SetColors(kWhite, kBlue);
  screen.WriteLine(Cp437("║"));
}

void DrawMenu(TextScreen& screen) {
  screen.ClearScreen();
  screen.SetColors(kWhite, kBlue);
  // Clearing fills the cells with the current colours, so this second call is what turns the
  // screen blue.
  screen.ClearScreen();
  screen.Panel(2, 21);
  for (int row : kEmptyRows) WriteFrameLine(screen, row, FramedRow());
  DrawTitle(screen);
  DrawSubtitle(screen);
  WriteFrameLine(screen, 7, SeparatorRow());
  for (const OptionRow& option : kOptionRows) {
    WriteFrameLine(screen, option.row,
                   FramedRow({{kLeftOptionColumn, option.left},
                              {kRightOptionColumn, option.right}}));
  }
  screen.SetColors(kLightCyan, kBlue);
}

void ShowPlaceholder(TextScreen& screen) {
  screen.MoveCursor(kPromptRow, kFieldColumn);
  screen.Write(Cp437("░"));
}

}  // namespace

// Only the first character counts. An empty text and "0" both give 0, which MainMenu refuses.
int ChoiceValue(const std::string& text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
  return text[0] - '0';
}

int MainMenu(Console& console) {
  TextScreen& screen = console.screen;
  DrawMenu(screen);
  ShowPlaceholder(screen);
  for (;;) {
    screen.MoveCursor(kPromptRow, kPromptColumn);
    screen.SetCursorVisible(true);
    screen.Write(kPrompt);
    screen.SetCursorVisible(true);
    const std::string text = EntryField(console, 1);
    // A key typed right behind the choice is taken; a comma there rejects it.
    const Key pending = console.keys.PollKey();
    const bool comma = !pending.empty() && pending == Key::Char(',');
    const int choice = ChoiceValue(text);
    if (!comma && choice >= 1 && choice <= 8) return choice;
    // Puts the placeholder back over the refused character before the prompt is written again.
    ShowPlaceholder(screen);
  }
}

}  // namespace quirnaldo
