// A PNG file of an IndexedImage: indexed colour at four bits a pixel with
// the 16 VGA colours as its palette, the data compressed with zlib.
#ifndef QUIRNALDO_TOOLS_SCREENSHOTS_INDEXED_PNG_H_
#define QUIRNALDO_TOOLS_SCREENSHOTS_INDEXED_PNG_H_

#include <string>

#include "indexed_image.h"

namespace quirnaldo::screenshots {

std::string EncodeIndexedPng(const IndexedImage& image);

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_INDEXED_PNG_H_
