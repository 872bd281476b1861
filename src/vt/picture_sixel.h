// The picture as a sixel image: four colour registers for the four pixel
// values, bands of six pixel rows, runs of equal columns compressed.
#ifndef QUIRNALDO_VT_PICTURE_SIXEL_H_
#define QUIRNALDO_VT_PICTURE_SIXEL_H_

#include <string>

#include "console/picture_memory.h"
#include "vt/picture_output.h"

namespace quirnaldo {

// Clears the terminal in the picture's background, then draws the image
// over whole cells from its top-left cell, above the last row so that the
// terminal never scrolls, and within `limit` pixels.
std::string SixelPicture(const PictureMemory& picture,
                         const TerminalGeometry& geometry, ColourMode colours,
                         PixelSize limit);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_PICTURE_SIXEL_H_
