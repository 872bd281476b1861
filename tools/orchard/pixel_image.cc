/*
 * Stores the pixels row by row in one vector and clips writes to the image, keeping the low two
 * bits of each value.
 */
#include "pixel_image.h"

#include <algorithm>

#include "console/fatal_error.h"

namespace quirnaldo::orchard {

PixelImage::PixelImage(int width, int height) : width_(width), height_(height) {
  // Checked before the casts below, which would turn a negative size into a huge one.
  if (width <= 0 || height <= 0) {
    throw FatalError("Bad image size", {"ORCHARD", 0, 1});
  }
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

void PixelImage::Set(int x, int y, int value) {
  if (Contains(x, y)) pixels_[Index(x, y)] = static_cast<uint8_t>(value & 3);
}

void PixelImage::FillSpan(int y, int x_first, int x_last, int value) {
  if (y < 0 || y >= height_) return;
  const int first = std::max(x_first, 0);
  const int last = std::min(x_last, width_ - 1);
  // A span wholly outside leaves first > last, such as 0 and -1, and paints nothing.
  for (int x = first; x <= last; ++x) {
    pixels_[Index(x, y)] = static_cast<uint8_t>(value & 3);
  }
}

}  // namespace quirnaldo::orchard
