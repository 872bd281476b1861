/*
 * Draws the list of elements inside a panel, in the colours the caller has set. The fixed texts
 * and the numbered names occupy separate rows, so neither overwrites the other.
 */
#include "browsers/element_list.h"

#include <iterator>
#include <string_view>

#include "browsers/list_names.h"
#include "browsers/list_screen.h"

namespace quirnaldo {

namespace {

// The help lines are the fruit list's, "un frutto" included.
constexpr FramedText kTexts[] = {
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

// Nine rows from row 8 reach row 16, just the gap kTexts leaves between rows 7 and 17; three
// columns give room for 27 names.
constexpr ListEntries kEntries = {
    .names = kElementNames,
    .first_number = 1,
    .first_row = 8,
    .rows = 9,
    .number_columns = {6, 30, 57},
};

}  // namespace

void ElementList(TextScreen& screen) {
  screen.Panel(2, 23);
  DrawFramedTexts(screen, kTexts);
  DrawListEntries(screen, kEntries);
}

}  // namespace quirnaldo
