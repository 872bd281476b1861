// Drawing the 320x200 picture in a terminal: as pixels where the terminal
// has a graphics protocol, as coloured half blocks everywhere else.
#ifndef QUIRNALDO_PLATFORM_PICTURE_OUTPUT_H_
#define QUIRNALDO_PLATFORM_PICTURE_OUTPUT_H_

#include <string>
#include <string_view>

#include "console/picture_memory.h"

namespace quirnaldo {

enum class GraphicsProtocol { kHalfBlocks, kSixel, kKitty };

struct TerminalGeometry {
  int columns = 80;
  int rows = 25;
  // The size of one cell in pixels.
  int cell_width = 8;
  int cell_height = 16;
};

// The bytes that draw the whole picture, as large as the terminal allows at
// its 4:3 shape, centred. With `truecolor` the exact palette colours are
// used, else the 16 ANSI colours. Clears the terminal first; leaves the
// cursor position undefined.
std::string DrawPicture(const PictureMemory& picture, GraphicsProtocol protocol,
                        const TerminalGeometry& geometry, bool truecolor);

// What to send to learn which protocol the terminal has: a kitty graphics
// query followed by a primary device-attributes request, whose reply ends
// the wait.
std::string_view GraphicsQuery();

// Decides from the terminal's replies to GraphicsQuery (all bytes that came
// back, possibly none).
GraphicsProtocol ChooseGraphics(std::string_view replies);

// True when the reply to the device-attributes request is complete in
// `replies`, so that the wait can end.
bool GraphicsRepliesComplete(std::string_view replies);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_PICTURE_OUTPUT_H_
