#include "pages/intro_pages.h"

#include <string_view>

#include "pages/page_body.h"

namespace quirnaldo {

namespace {

constexpr std::string_view kTitle = "LA FRUTTA PER LA NOSTRA SALUTE";

// Justified to column 75 with doubled blanks; the first line from column 10,
// the others from column 6. The sentence goes on on the second page.
constexpr std::string_view kPageOneText[] = {
    "La vita moderna, con i suoi ritmi frenetici, lo stress, il rumore,",
    "l'inquinamento  dell'aria e  delle acque  e  il cemento  che ha  preso",
    "ovunque il posto del verde, indebolisce  e avvelena giorno dopo giorno",
    "il nostro organismo, lo rende stanco,  nervoso e sempre meno capace di",
    "difendersi,  e può  farlo  ammalare. In  nostro  aiuto  viene però  la",
    "natura, che ogni anno ci offre  generosamente i suoi frutti, semplici,",
    "genuini e preziosi per la salute. Per  migliaia di anni l'uomo se ne è",
    "servito: già  i Greci e  i Romani  attribuivano alla frutta  un valore",
    "curativo. Essa giova  in modo semplice e  naturale, ma non è  priva di",
    "controindicazioni: quelle note sono indicate  nelle schede dei singoli",
    "frutti. Oggi  questo antico  sapere è stato  riscoperto e,  sebbene la",
    "frutta non possa certo sostituire  i farmaci della medicina ufficiale,",
    "i prodotti  naturali sono  comunque di  aiuto, accanto  alle cure  del",
    "medico, nella prevenzione  di alcune malattie: una  dieta varia, ricca",
    "di frutta  e di verdura,  ne riduce  il rischio, e  questa prevenzione",
};

// The end of the sentence, the guide to the menu and the reminder of what
// these pages are worth, as one text from column 6 and justified like page
// 1, save its last line.
constexpr std::string_view kPageTwoText[] = {
    "si ottiene con l'abitudine di portare ogni giorno la frutta in tavola,",
    "gustandola, come vuole la tradizione, al mattino a digiuno o prima dei",
    "pasti. Con  l'opzione 2 si leggono  le schede dei singoli  frutti; con",
    "l'opzione 3 si scopre quali frutti possiedono una determinata caratte-",
    "ristica; con l'opzione 4 si trovano le affezioni per cui la frutta può",
    "essere  di aiuto,  e quelle  per  cui non  lo  è; con  l'opzione 5  si",
    "conoscono  gli elementi  più importanti  contenuti  nella frutta;  con",
    "l'opzione 6  si vede  come agiscono questi  elementi e  quali disturbi",
    "provoca una  loro grave  carenza; con l'opzione  7, infine,  si impara",
    "come  preparare  la frutta  per  trarne il massimo  beneficio. Ricorda",
    "però  che questo  programma  raccoglie  le conoscenze  tradizionali  e",
    "nutrizionali sulla frutta e non sostituisce il parere del medico.",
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

PageBody PageOne() {
  PageBody page;
  page.SetLines(kPageOneLines);
  page.SetText(kPageOneTextRow, kPageOneText, kTextColumn, kIndentColumn);
  return page;
}

PageBody PageTwo() {
  PageBody page;
  page.SetLines(kPageTwoLines);
  page.SetText(kPageTwoTextRow, kPageTwoText, kTextColumn);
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
