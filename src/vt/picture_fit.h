// How the 320x200 picture maps onto the terminal: the placement of
// FitPicture, the whole cells a pixel image covers, and which picture pixel
// each screen pixel shows.
#ifndef QUIRNALDO_VT_PICTURE_FIT_H_
#define QUIRNALDO_VT_PICTURE_FIT_H_

#include <vector>

#include "console/picture_memory.h"
#include "vt/picture_output.h"

namespace quirnaldo {

// The geometry with the default cell size where the terminal gave none.
TerminalGeometry KnownCellSize(const TerminalGeometry& geometry);

// For each screen unit along one side, the picture pixel it shows (nearest
// neighbour), or -1 where it lies outside the picture.
std::vector<int> SourceIndices(int units, int picture_start, int picture_size,
                               int source_size);

// The cells a sixel or kitty image covers, and the picture inside them.
struct PictureBox {
  int column = 0;  // 0-based, of the top-left cell
  int row = 0;
  int columns = 0;
  int rows = 0;
  int width = 0;  // pixels
  int height = 0;
  // From the box's top-left pixel.
  PicturePlacement picture;
};
PictureBox BoxFor(GraphicsProtocol protocol, const TerminalGeometry& geometry,
                  PixelSize sixel_limit = kDefaultSixelLimit);

// The pixel values (0-3) of the whole box, row by row, the margin in 0 so
// that it shows the picture's background.
std::vector<uint8_t> BoxPixels(const PictureMemory& picture,
                               const PictureBox& box);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_PICTURE_FIT_H_
