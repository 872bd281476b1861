// The framed list of the 27 elements contained in fruit, shown by the
// elements browser and by the element profiles, each in its own colours.
#ifndef QUIRNALDO_BROWSERS_ELEMENT_LIST_H_
#define QUIRNALDO_BROWSERS_ELEMENT_LIST_H_

#include "browsers/list_grids.h"
#include "browsers/list_screen.h"

namespace quirnaldo {

// The help lines are the fruit list's, "un frutto" included.
inline constexpr FramedText kElementListTexts[] = {
    {3, 0, ""},
    {4, 0, ""},
    {5, 16, "Elenco principali elementi contenuti nella frutta"},
    {6, 0, ""},
    {7, 0, ""},
    {17, 0, ""},
    {18, 0, ""},
    {19, 0, ""},
    {20, 13, "Seleziona un frutto con le frecce o la barra e conferma"},
    {21, 13, "con ENTER. Premi M per tornare al menu principale."},
    {22, 0, ""},
};

inline constexpr ListPage kElementListPage = {.texts = kElementListTexts,
                                              .list = kElementList};

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_ELEMENT_LIST_H_
