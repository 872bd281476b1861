// The picture as text: each cell two picture pixels tall, shown with the
// upper half block in the top colour over the bottom colour.
#ifndef QUIRNALDO_VT_PICTURE_HALF_BLOCKS_H_
#define QUIRNALDO_VT_PICTURE_HALF_BLOCKS_H_

#include <string>
#include <vector>

#include "console/picture_memory.h"
#include "vt/picture_output.h"

namespace quirnaldo {

// The cells the picture covers, from (first_row, first_column), 0-based,
// and the PC colour of each of their halves, row by row (2 × rows rows of
// `columns`): where the picture does not reach in the picture's background.
struct HalfBlockCells {
  int first_column = 0;
  int first_row = 0;
  int columns = 0;
  int rows = 0;
  std::vector<int> colors;
};

// The picture reduced by a vote in which each colour counts by how rare it
// is in the whole picture, so that small fruits and thin lines are not
// voted away.
HalfBlockCells HalfCellColors(const PictureMemory& picture,
                              const TerminalGeometry& geometry);

// The terminal bytes that clear the terminal in the picture's background
// and draw the picture's cells.
std::string HalfBlockPicture(const PictureMemory& picture,
                             const TerminalGeometry& geometry,
                             ColourMode colours);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_PICTURE_HALF_BLOCKS_H_
