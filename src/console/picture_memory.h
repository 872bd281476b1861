// The 320x200 four-colour picture mode: 16,384 bytes laid out as the PC's
// colour graphics memory, and the two fixed palettes.
#ifndef QUIRNALDO_CONSOLE_PICTURE_MEMORY_H_
#define QUIRNALDO_CONSOLE_PICTURE_MEMORY_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace quirnaldo {

class PictureMemory {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  static constexpr size_t kBytes = 16384;
  static constexpr size_t kOddRowsOffset = 8192;
  static constexpr size_t kBytesPerRow = 80;

  // Every pixel 0, black background, palette 0.
  void Clear();
  // Pixel value 0 shows `background` (a PC colour 0-15); an even `palette`
  // selects green, red, brown for values 1-3, an odd one cyan, magenta,
  // light grey.
  void SetColors(int background, int palette);

  // Stores a byte of memory; offsets outside the memory are dropped.
  void Store(size_t offset, uint8_t byte);
  uint8_t Byte(size_t offset) const { return bytes_[offset]; }
  const std::array<uint8_t, kBytes>& bytes() const { return bytes_; }

  // The value 0-3 of pixel (x, y); x in 0-319, y in 0-199.
  int Pixel(int x, int y) const;
  // Sets pixel (x, y), same ranges, to `value` 0-3.
  void SetPixel(int x, int y, int value);
  // The PC colour (0-15) that pixel value `value` shows.
  int PcColor(int value) const;

  int background() const { return background_; }
  int palette() const { return palette_; }

 private:
  // The byte that holds pixel (x, y), and where its two bits sit in it.
  static size_t PixelOffset(int x, int y);
  static int PixelShift(int x) { return 6 - 2 * (x % 4); }

  std::array<uint8_t, kBytes> bytes_{};
  int background_ = 0;
  int palette_ = 0;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_PICTURE_MEMORY_H_
