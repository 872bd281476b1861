// A grid of pixel values 0-3: the picture while it is painted, and any
// reduced or enlarged copy of it.
#ifndef QUIRNALDO_TOOLS_ORCHARD_PIXEL_IMAGE_H_
#define QUIRNALDO_TOOLS_ORCHARD_PIXEL_IMAGE_H_

#include <cstdint>
#include <vector>

#include "console/picture_memory.h"

namespace quirnaldo::orchard {

class PixelImage {
 public:
  // Every pixel 0.
  PixelImage(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_;
  }
  // x, y inside the image.
  int At(int x, int y) const { return pixels_[Index(x, y)]; }
  // Points outside the image are dropped, so shapes may run off the edges.
  void Set(int x, int y, int value);
  // Pixels first..last (inclusive) of row y, clipped.
  void FillSpan(int y, int x_first, int x_last, int value);

  friend bool operator==(const PixelImage&, const PixelImage&) = default;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) +
           static_cast<size_t>(x);
  }

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

// A blank picture the size of the 320x200 picture mode.
inline PixelImage BlankPicture() {
  return PixelImage(PictureMemory::kWidth, PictureMemory::kHeight);
}

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_PIXEL_IMAGE_H_
