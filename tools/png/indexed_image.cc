/*
 * Allocates the pixels row after row in one zeroed vector and fills horizontal runs in it.
 */
#include "indexed_image.h"

#include <algorithm>

#include "console/fatal_error.h"

namespace quirnaldo {

IndexedImage::IndexedImage(int width, int height)
    : width_(width), height_(height) {
  if (width <= 0 || height <= 0) {
    throw FatalError("Bad image size", {"PNG", 0, 1});
  }
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

void IndexedImage::FillSpan(int y, int x_first, int x_last, uint8_t value) {
  const int first = std::max(x_first, 0);
  const int last = std::min(x_last, width_ - 1);
  // A span wholly off one side, or given backwards, ends up with first beyond last and draws
  // nothing.
  if (y < 0 || y >= height_ || first > last) return;
  std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(first, y)),
            pixels_.begin() + static_cast<std::ptrdiff_t>(Index(last, y)) + 1,
            value);
}

}  // namespace quirnaldo
