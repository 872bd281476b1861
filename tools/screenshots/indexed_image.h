// A picture whose every pixel is one of the 16 PC colours.
#ifndef QUIRNALDO_TOOLS_SCREENSHOTS_INDEXED_IMAGE_H_
#define QUIRNALDO_TOOLS_SCREENSHOTS_INDEXED_IMAGE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quirnaldo::screenshots {

class IndexedImage {
 public:
  // Every pixel colour 0 (black).
  IndexedImage(int width, int height)
      : width_(width),
        height_(height),
        pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // x in 0..width()-1, y in 0..height()-1.
  uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, uint8_t colour) { pixels_[Index(x, y)] = colour; }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) +
           static_cast<size_t>(x);
  }

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_INDEXED_IMAGE_H_
