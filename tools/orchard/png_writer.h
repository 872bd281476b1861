// The PNG file of a picture: indexed colour at 2 bits a pixel with the four
// palette colours, the data in stored blocks so that the committed picture's
// bytes do not hang on the zlib at hand.
#ifndef QUIRNALDO_TOOLS_ORCHARD_PNG_WRITER_H_
#define QUIRNALDO_TOOLS_ORCHARD_PNG_WRITER_H_

#include <string>

#include "indexed_image.h"

namespace quirnaldo::orchard {

inline constexpr int kMaxPngScale = 16;

// Each pixel drawn as a `scale` x `scale` square, scale 1 to kMaxPngScale.
std::string EncodePng(const IndexedImage& image, int scale = 1);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_PNG_WRITER_H_
