/*
 * Keeps two-bit pixels four to a byte, even rows from offset 0 and odd rows from 8192, and turns
 * pixel values into PC colours.
 */
#include "console/picture_memory.h"

namespace quirnaldo {

namespace {
// PC colours of pixel values 1-3 in the two palettes.
constexpr int kPaletteColors[2][3] = {{2, 4, 6}, {3, 5, 7}};
}  // namespace

void PictureMemory::Clear() {
  bytes_.fill(0);
  background_ = 0;
  palette_ = 0;
}

void PictureMemory::SetColors(int background, int palette) {
  background_ = background & 0x0F;
  palette_ = palette;
}

void PictureMemory::Store(size_t offset, uint8_t byte) {
  if (offset < kBytes) bytes_[offset] = byte;
}

size_t PictureMemory::PixelOffset(int x, int y) {
  // Pixel (5, 3) lies at 8192 + 1 * 80 + 1 = 8273, in bits 5-4.
  const size_t row_start = (y % 2 == 0 ? 0 : kOddRowsOffset) +
                           static_cast<size_t>(y / 2) * kBytesPerRow;
  return row_start + static_cast<size_t>(x / 4);
}

int PictureMemory::Pixel(int x, int y) const {
  return (bytes_[PixelOffset(x, y)] >> PixelShift(x)) & 0x03;
}

void PictureMemory::SetPixel(int x, int y, int value) {
  uint8_t& byte = bytes_[PixelOffset(x, y)];
  const int shift = PixelShift(x);
  // Clears only this pixel's two bits, so its three neighbours in the byte stay.
  byte = static_cast<uint8_t>((byte & ~(0x03 << shift)) |
                              ((value & 0x03) << shift));
}

int PictureMemory::PcColor(int value) const {
  if (value == 0) return background_;
  // Only the palette's lowest bit counts: palette 3 selects the same row as 1.
  return kPaletteColors[palette_ & 1][(value - 1) % 3];
}

}  // namespace quirnaldo
