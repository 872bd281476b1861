#include "pages/intro_pages.h"

#include <iterator>
#include <string_view>

#include "pages/page_body.h"

namespace quirnaldo {

namespace {

constexpr std::string_view kTitle = "LA FRUTTA PER LA NOSTRA SALUTE";

// Justified to column 75 with doubled blanks; the first line from column 10,
// the others from column 6. The sentence goes on on the second page.
constexpr std::string_view kPageOneText[] = {
    "La vita moderna,  con i suoi ritmi frenetici,  lo stress, l'inqui-",
    "namento dell'aria  e delle  acque e  il cemento  che ha  preso ovunque",
    "il  posto del  verde, indebolisce  e  avvelena giorno  dopo giorno  il",
    "nostro organismo,  lo rende  stanco, nervoso e  sempre meno  capace di",
    "difendersi,  e può  farlo  ammalare. In  nostro  aiuto  viene però  la",
    "natura, che ogni anno ci offre  generosamente i suoi frutti, semplici,",
    "genuini e  preziosi. Per  migliaia di anni  l'uomo si  è curato  con i",
    "doni della terra: già gli antichi  conoscevano bene il valore curativo",
    "della frutta  e sapevano che essa  cura in modo semplice  ed efficace,",
    "senza alcuna  controindicazione e  senza gli  effetti indesiderati  di",
    "tanti rimedi artificiali. Oggi questo antico potere è stato finalmente",
    "riscoperto dalla scienza e, sebbene la frutta non possa certo compete-",
    "re con i farmaci della medicina  ufficiale per la rapidità d'azione, i",
    "prodotti naturali sono comunque di grandissimo aiuto nella prevenzione",
    "di quasi  tutte le  malattie, piccole  e grandi:  una prevenzione  che",
};

// The end of the sentence, then the guide to the menu, whose first line is
// indented like the first line of page 1.
constexpr std::string_view kPageTwoSentenceEnd[] = {
    "si ottiene  semplicemente con  l'abitudine di  portare ogni  giorno la",
    "frutta in tavola, gustandola di preferenza al mattino a digiuno oppure",
    "prima dei pasti.",
};
constexpr std::string_view kPageTwoGuide[] = {
    "Questo programma  vi aiuta  a conoscerla  meglio. Con  l'opzione 2",
    "si hanno  le informazioni su ogni  singolo frutto; con  l'opzione 3 si",
    "scopre  quali frutti  possiedono una  determinata caratteristica;  con",
    "l'opzione 4 si  trovano le affezioni  che la frutta  allevia, previene",
    "o  cura; con  l'opzione 5  si conoscono  gli  elementi più  importanti",
    "contenuti nella  frutta; con  l'opzione 6 si  vede come  agiscono que-",
    "sti elementi  e quali  disturbi provoca  una loro  grave carenza;  con",
    "l'opzione 7, infine, si impara come preparare  la frutta per trarne il",
    "massimo beneficio.",
};

constexpr PageLine kPageOneLines[] = {
    {4, 26, kTitle},
    {22, 21, "Premi un tasto qualsiasi per proseguire"},
};
constexpr PageLine kPageTwoLines[] = {
    {4, 39, "-2-"},
    {6, 25, kTitle},
    {21, 24, "Premi un tasto per tornare al menu"},
};

constexpr int kTextColumn = 6;
constexpr int kIndentColumn = 10;
constexpr int kPageOneTextRow = 6;
constexpr int kPageTwoTextRow = 8;
constexpr int kPageTwoGuideRow =
    kPageTwoTextRow + static_cast<int>(std::size(kPageTwoSentenceEnd));

PageBody PageOne() {
  PageBody page;
  page.SetLines(kPageOneLines);
  page.SetText(kPageOneTextRow, kPageOneText, kTextColumn, kIndentColumn);
  return page;
}

PageBody PageTwo() {
  PageBody page;
  page.SetLines(kPageTwoLines);
  page.SetText(kPageTwoTextRow, kPageTwoSentenceEnd, kTextColumn);
  page.SetText(kPageTwoGuideRow, kPageTwoGuide, kTextColumn, kIndentColumn);
  return page;
}

}  // namespace

void IntroPages(Console& console) {
  // The colours stay those the main menu left.
  PageOne().Draw(console.screen);
  console.keys.WaitKey();
  console.screen.ClearScreen();
  PageTwo().Draw(console.screen);
  console.keys.WaitKey();
}

}  // namespace quirnaldo
