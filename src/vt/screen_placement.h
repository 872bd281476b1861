// Where the 80x25 screen stands in a terminal of any size: centred when the
// terminal is larger, not at all when it is smaller.
#ifndef QUIRNALDO_VT_SCREEN_PLACEMENT_H_
#define QUIRNALDO_VT_SCREEN_PLACEMENT_H_

namespace quirnaldo {

struct ScreenPlacement {
  // False when the terminal has fewer than 80 columns or 25 rows.
  bool fits;
  // 0-based terminal row and column of the screen's row 1, column 1.
  int top;
  int left;
};

ScreenPlacement PlaceScreen(int terminal_columns, int terminal_rows);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_SCREEN_PLACEMENT_H_
