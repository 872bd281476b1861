#include "browsers/clarification_page.h"

#include "browsers/list_grids.h"
#include "browsers/list_screen.h"

namespace quirnaldo {

namespace {

// Two paragraphs, rows 6-11 and 12-18: a paragraph's first line from column
// 13, the others from column 7, words split between syllables.
constexpr FramedText kTexts[] = {
    {3, 0, ""},
    {4, 28, "Una doverosa precisazione"},
    {5, 0, ""},
    {6, 13, "Dall'entusiasmo con cui l'autore di questo programma descri-"},
    {7, 7, "ve le virtù della frutta non si deve concludere che gli elementi"},
    {8, 7, "elencati nelle pagine seguenti si trovino soltanto nella frutta."},
    {9, 7, "Non è così: la vitamina A, per fare un solo esempio, è contenuta"},
    {10, 7,
     "anche nel fegato, nelle uova e nel burro, mentre la vitamina B si"},
    {11, 7, "trova pure nelle uova, nel pesce e nel pane integrale."},
    {12, 13, "La frutta ha però, rispetto a questi alimenti, il grande"},
    {13, 7, "vantaggio di avere pochissime controindicazioni (quelle note"},
    {14, 7, "sono indicate nelle schede dei frutti) e di essere consumata"},
    {15, 7, "quasi sempre cruda, cosicché nessuna delle sostanze preziose"},
    {16, 7, "che contiene va perduta con la cottura. E poi, diciamolo pure,"},
    {17, 7, "per procurarsi le vitamine un frutto fresco e succoso è una"},
    {18, 7, "fonte ben più piacevole di un pezzo di fegato crudo!"},
    {19, 0, ""},
    {20, 0, ""},
    {21, 29, "Premere ENTER per proseguire"},
    {22, 0, ""},
};

}  // namespace

void ClarificationPage(Console& console) {
  TextScreen& screen = console.screen;
  screen.ClearScreen();
  // White on red, which the element profiles' list keeps.
  screen.SetColors(kElementProfileColours.foreground,
                   kElementProfileColours.background);
  screen.ClearScreen();
  screen.Panel(2, 23);
  DrawFramedTexts(screen, kTexts);
  // Any key goes on, not only Enter.
  console.keys.WaitKey();
}

}  // namespace quirnaldo
