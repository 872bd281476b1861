// A PNG file of a pixel image, written without any image library: indexed
// colour at 2 bits a pixel with the four palette colours, the data in zlib
// stored blocks.
#ifndef QUIRNALDO_TOOLS_ORCHARD_PNG_WRITER_H_
#define QUIRNALDO_TOOLS_ORCHARD_PNG_WRITER_H_

#include <string>

#include "pixel_image.h"

namespace quirnaldo::orchard {

inline constexpr int kMaxPngScale = 16;

// Each pixel drawn as a `scale` x `scale` square, scale 1 to kMaxPngScale.
std::string EncodePng(const PixelImage& image, int scale = 1);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_PNG_WRITER_H_
