// Saved memory images: a 7-byte header (an identification byte, then the
// segment, offset and length of the data, 16-bit little-endian) followed by
// the data, which goes back to the memory address it was saved from.
#ifndef QUIRNALDO_CONSOLE_SCREEN_IMAGE_H_
#define QUIRNALDO_CONSOLE_SCREEN_IMAGE_H_

#include <cstdint>
#include <string_view>

#include "console/text_screen.h"

namespace quirnaldo {

inline constexpr size_t kScreenImageHeaderBytes = 7;
// The picture memory as the PC addresses it: segment 0xB800, offset 0.
inline constexpr uint32_t kPictureMemoryAddress = 0xB8000;

// Copies the image in file `file_name` into the picture memory of `screen`,
// byte by byte as it is read, so that a short file leaves what arrived on
// show. Data aimed outside the picture memory is dropped. Raises FatalError:
// "File not found" for a missing file, "Bad file mode" for a file shorter
// than its header or than the length it announces, and the device messages
// for read failures.
void LoadScreenImage(TextScreen& screen, std::string_view file_name);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_SCREEN_IMAGE_H_
