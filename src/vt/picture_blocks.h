// The picture as text, for terminals without graphics: each cell split in
// four quadrants, shown with one of the half and quadrant block characters
// (U+2580-U+259F) in a foreground over a background colour. Each cell takes
// the shape and the two colours, among those of the terminal's colour mode,
// that keep the picture best: the least squared RGB error against the
// picture area-weighted over the cell.
#ifndef QUIRNALDO_VT_PICTURE_BLOCKS_H_
#define QUIRNALDO_VT_PICTURE_BLOCKS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "console/picture_memory.h"
#include "vt/attribute_style.h"
#include "vt/pc_palette.h"
#include "vt/picture_output.h"

namespace quirnaldo {

// The quadrants of a cell, as bits of its shape.
inline constexpr uint8_t kTopLeft = 1;
inline constexpr uint8_t kTopRight = 2;
inline constexpr uint8_t kBottomLeft = 4;
inline constexpr uint8_t kBottomRight = 8;

// A colour as `mode` numbers it: 0xRRGGBB in truecolour, the palette entry
// in 256 colours, the PC colour in 16 colours.
struct BlockColour {
  int value = 0;
  friend bool operator==(const BlockColour&, const BlockColour&) = default;
};

struct BlockCell {
  uint8_t shape = 0;  // the quadrants in the foreground
  BlockColour foreground;
  BlockColour background;
};

// The cells the picture covers, from (first_row, first_column), 0-based,
// row by row; where the picture does not reach, the picture's background.
struct BlockCells {
  int first_column = 0;
  int first_row = 0;
  int columns = 0;
  int rows = 0;
  std::vector<BlockCell> cells;
};

// The cells a picture placed in half rows covers, none filled yet; no
// cells at all where the placement is empty.
BlockCells CellsCovered(const PicturePlacement& placed);

BlockCells PictureBlocks(const PictureMemory& picture,
                         const TerminalGeometry& geometry, ColourMode mode);

// What a terminal in `mode` shows for `colour`.
Rgb BlockRgb(BlockColour colour, ColourMode mode);

// The terminal bytes that clear the terminal in the picture's background
// and draw the picture's cells.
std::string BlockPicture(const PictureMemory& picture,
                         const TerminalGeometry& geometry, ColourMode mode);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_PICTURE_BLOCKS_H_
