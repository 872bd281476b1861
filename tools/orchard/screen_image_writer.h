// The picture as the program loads it: a saved memory image, 7 header bytes
// (0xFD, then segment 0xB800, offset 0 and length 16,384, each 16-bit
// little-endian) followed by the colour graphics memory holding the picture.
#ifndef QUIRNALDO_TOOLS_ORCHARD_SCREEN_IMAGE_WRITER_H_
#define QUIRNALDO_TOOLS_ORCHARD_SCREEN_IMAGE_WRITER_H_

#include <cstdint>
#include <string>

#include "console/picture_memory.h"
#include "indexed_image.h"

namespace quirnaldo::orchard {

inline constexpr uint8_t kImageIdentification = 0xFD;
inline constexpr uint16_t kPictureSegment = 0xB800;
inline constexpr uint16_t kPictureOffset = 0;
inline constexpr size_t kImageHeaderBytes = 7;

// The 320x200 picture laid out in display memory.
PictureMemory PictureMemoryOf(const IndexedImage& picture);

// The whole file: header and 16,384 bytes of memory.
std::string ScreenImageBytes(const IndexedImage& picture);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_SCREEN_IMAGE_WRITER_H_
