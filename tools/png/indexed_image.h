// A picture whose every pixel is an index into a palette: the orchard's
// four picture colours, or the 16 PC colours of a screenshot.
#ifndef QUIRNALDO_TOOLS_PNG_INDEXED_IMAGE_H_
#define QUIRNALDO_TOOLS_PNG_INDEXED_IMAGE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quirnaldo {

class IndexedImage {
 public:
  // Every pixel 0; a size below 1x1 is a FatalError.
  IndexedImage(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_;
  }
  // x, y inside the image.
  int At(int x, int y) const { return pixels_[Index(x, y)]; }
  // Points outside the image are dropped, so shapes may run off the edges.
  void Set(int x, int y, uint8_t value) {
    if (Contains(x, y)) pixels_[Index(x, y)] = value;
  }
  // Pixels first..last (inclusive) of row y, clipped.
  void FillSpan(int y, int x_first, int x_last, uint8_t value);

  friend bool operator==(const IndexedImage&, const IndexedImage&) = default;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) +
           static_cast<size_t>(x);
  }

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_TOOLS_PNG_INDEXED_IMAGE_H_
