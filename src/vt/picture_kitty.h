// The picture through the kitty graphics protocol: RGB pixels, base64 in
// chunks, placed over whole cells.
#ifndef QUIRNALDO_VT_PICTURE_KITTY_H_
#define QUIRNALDO_VT_PICTURE_KITTY_H_

#include <string>
#include <string_view>

#include "console/picture_memory.h"
#include "vt/picture_output.h"

namespace quirnaldo {

// Deletes every image on the screen, quietly.
inline constexpr std::string_view kKittyDeleteImages =
    "\x1b_Ga=d,d=A,q=2\x1b\\";
// Base64 bytes in one escape sequence at most.
inline constexpr size_t kKittyChunkBytes = 4096;

// Clears the terminal in the picture's background, removes earlier images
// and sends the image, scaled, from its top-left cell without moving the
// cursor and without a reply.
std::string KittyPicture(const PictureMemory& picture,
                         const TerminalGeometry& geometry, ColourMode colours);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_PICTURE_KITTY_H_
