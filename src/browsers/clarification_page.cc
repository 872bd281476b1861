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
    {12, 13, "La frutta ha però, rispetto a questi alimenti, il vantaggio"},
    {13, 7, "di essere consumata quasi sempre cruda, cosicché nessuna delle"},
    {14, 7, "sostanze preziose che contiene va perduta con la cottura. Non è"},
    {15, 7, "però priva di controindicazioni: le allergie, gli effetti su"},
    {16, 7, "alcuni farmaci, gli zuccheri e il potassio da limitare in certe"},
    {17, 7, "malattie sono indicati nelle schede dei frutti. E, diciamolo,"},
    {18, 7, "un frutto fresco è una fonte ben più piacevole del fegato crudo!"},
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
