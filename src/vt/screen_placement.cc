/*
 * Decides from the screen's contents whether row 25 matters, and turns the terminal's size and
 * that answer into the offset at which the screen is drawn.
 */
#include "vt/screen_placement.h"

namespace quirnaldo {

bool UsesLastRow(const TextScreen& screen) {
  constexpr int kLastRow = TextScreen::kRows;
  if (screen.cursor_visible() && screen.cursor_row() == kLastRow) return true;
  for (int column = 1; column <= TextScreen::kColumns; ++column) {
    const uint8_t code = screen.At(kLastRow, column).character;
    if (code != 0 && code != ' ') return true;
  }
  return false;
}

ScreenPlacement PlaceScreen(int terminal_columns, int terminal_rows,
                            bool uses_last_row) {
  if (terminal_columns < TextScreen::kColumns || terminal_rows < kFewestRows) {
    return {false, 0, 0};
  }
  const int left = (terminal_columns - TextScreen::kColumns) / 2;
  // One row is missing, so nothing can be centred: top -1 gives up row 1, top 0 gives up row 25.
  if (terminal_rows == kFewestRows) return {true, uses_last_row ? -1 : 0, left};
  // Integer division leaves an odd spare row below: 30 rows give (30 - 25) / 2 = 2 above and 3
  // below.
  return {true, (terminal_rows - TextScreen::kRows) / 2, left};
}

}  // namespace quirnaldo
