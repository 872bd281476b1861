// The size of the terminal the screen is shown on, in cells and in pixels.
#ifndef QUIRNALDO_VT_TERMINAL_GEOMETRY_H_
#define QUIRNALDO_VT_TERMINAL_GEOMETRY_H_

namespace quirnaldo {

// The cell size in pixels taken for a terminal that tells none: the most
// common one.
inline constexpr int kDefaultCellWidth = 8;
inline constexpr int kDefaultCellHeight = 16;

struct TerminalGeometry {
  int columns = 80;
  int rows = 25;
  // The size of one cell in pixels; 0 or less when the terminal does not
  // tell, which counts as the default cell.
  int cell_width = kDefaultCellWidth;
  int cell_height = kDefaultCellHeight;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_TERMINAL_GEOMETRY_H_
