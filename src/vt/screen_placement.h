// Where the 80x25 screen stands in a terminal of any size: centred when the
// terminal is larger, not at all when it is smaller. A terminal of 24 rows,
// the default window of most emulators, shows rows 1-24 while row 25 is
// unused, as it is on every screen but a failure report that reached it;
// then it shows rows 2-25, as a terminal that scrolled, so that the report
// reads and its key is taken.
#ifndef QUIRNALDO_VT_SCREEN_PLACEMENT_H_
#define QUIRNALDO_VT_SCREEN_PLACEMENT_H_

#include "console/text_screen.h"

namespace quirnaldo {

// The fewest terminal rows that show the screen.
inline constexpr int kFewestRows = TextScreen::kRows - 1;

struct ScreenPlacement {
  // False when the terminal has fewer than 80 columns or 24 rows.
  bool fits;
  // 0-based terminal row and column of the screen's row 1, column 1; the
  // row is -1 when row 1 is left out.
  int top;
  int left;
};

// Row 25 holds a character other than a blank, or the cursor is shown there.
bool UsesLastRow(const TextScreen& screen);

ScreenPlacement PlaceScreen(int terminal_columns, int terminal_rows,
                            bool uses_last_row = true);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_SCREEN_PLACEMENT_H_
