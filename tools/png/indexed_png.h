// A PNG file of an IndexedImage, written without an image library: indexed
// colour at 1, 2, 4 or 8 bits a pixel, no filtering, no interlace.
#ifndef QUIRNALDO_TOOLS_PNG_INDEXED_PNG_H_
#define QUIRNALDO_TOOLS_PNG_INDEXED_PNG_H_

#include <span>
#include <string>

#include "indexed_image.h"
#include "vt/pc_palette.h"

namespace quirnaldo {

enum class PngCompression {
  kStored,      // the same bytes from any zlib, or none
  kCompressed,  // the system zlib at its best level
};

// The palette holds at most 2^bit_depth colours and every pixel indexes it;
// anything else is a FatalError.
std::string EncodeIndexedPng(const IndexedImage& image,
                             std::span<const Rgb> palette, int bit_depth,
                             PngCompression compression);

}  // namespace quirnaldo

#endif  // QUIRNALDO_TOOLS_PNG_INDEXED_PNG_H_
