// Drawing the 320x200 picture in a terminal: as pixels where the terminal
// has a graphics protocol, as block characters (half and quadrant blocks)
// everywhere else.
#ifndef QUIRNALDO_VT_PICTURE_OUTPUT_H_
#define QUIRNALDO_VT_PICTURE_OUTPUT_H_

#include <string>
#include <string_view>

#include "console/picture_memory.h"
#include "vt/attribute_style.h"
#include "vt/terminal_geometry.h"

namespace quirnaldo {

enum class GraphicsProtocol { kHalfBlocks, kSixel, kKitty };

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The largest sixel image drawn where the terminal does not say: xterm's
// own limit unless configured otherwise, which shows nothing of a larger
// image.
inline constexpr PixelSize kDefaultSixelLimit{1000, 1000};

// Where the picture lands, in the units it is drawn in: device pixels for
// sixel and kitty, for half blocks one column by half a row. The terminal
// area it fits in starts at (0, 0); sixel leaves the last text row free.
struct PicturePlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PicturePlacement&,
                         const PicturePlacement&) = default;
};

// The largest 4:3 rectangle that fits, centred. A side is snapped to a whole
// multiple of the picture's 320 x 200 when that costs little of the shape,
// so that every picture pixel becomes the same number of screen pixels.
// A sixel image, margins included, stays within `sixel_limit`.
PicturePlacement FitPicture(GraphicsProtocol protocol,
                            const TerminalGeometry& geometry,
                            PixelSize sixel_limit = kDefaultSixelLimit);

// The bytes that draw the whole picture, as large as the terminal allows at
// its 4:3 shape, centred. The margins, and block cells, take their colours
// from `colours`; sixel and kitty pixels are always the exact palette.
// Clears the terminal first; leaves the cursor position undefined.
std::string DrawPicture(const PictureMemory& picture, GraphicsProtocol protocol,
                        const TerminalGeometry& geometry, ColourMode colours,
                        PixelSize sixel_limit = kDefaultSixelLimit);

// What removes a drawn picture from the terminal when text comes back: the
// kitty images stay above the text until they are deleted; sixels and half
// blocks go with the text that overwrites them, so nothing is needed.
std::string_view ErasePicture(GraphicsProtocol protocol);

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

#endif  // QUIRNALDO_VT_PICTURE_OUTPUT_H_
