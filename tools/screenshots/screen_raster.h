// The screen as the PC's display shows it, pixel by pixel: text mode as
// 80x25 cells of the console font in the VGA's nine-dot character boxes,
// picture mode as its 320x200 pixels doubled each way.
#ifndef QUIRNALDO_TOOLS_SCREENSHOTS_SCREEN_RASTER_H_
#define QUIRNALDO_TOOLS_SCREENSHOTS_SCREEN_RASTER_H_

#include "console/text_screen.h"
#include "cp437_font.h"
#include "indexed_image.h"

namespace quirnaldo::screenshots {

inline constexpr int kPictureScale = 2;

// The character box of a font: an eight-dot font gets the VGA's ninth
// column; wider fonts fill their box.
int CellWidth(const Cp437Font& font);

IndexedImage RasterizeScreen(const TextScreen& screen, const Cp437Font& font);

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_SCREEN_RASTER_H_
