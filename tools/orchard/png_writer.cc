/*
 * EncodePng enlarges the picture by repeating whole pixels and passes it on with a palette built
 * from kPalette, whose order makes each PNG index equal to the pixel value.
 */
#include "png_writer.h"

#include <array>
#include <cstdint>

#include "console/fatal_error.h"
#include "indexed_png.h"
#include "palette.h"

namespace quirnaldo::orchard {

namespace {

constexpr int kBitDepth = 2;

constexpr std::array<Rgb, kPalette.size()> PngPalette() {
  std::array<Rgb, kPalette.size()> colours{};
  for (size_t i = 0; i < kPalette.size(); ++i) {
    const uint32_t rgb = kPalette[i].rgb;
    // The casts keep the low 8 bits, so 0xAA5500 splits into AA, 55 and 00.
    colours[i] = {static_cast<uint8_t>(rgb >> 16),
                  static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
  }
  return colours;
}

constexpr std::array<Rgb, kPalette.size()> kPngPalette = PngPalette();

IndexedImage Enlarged(const IndexedImage& image, int scale) {
  IndexedImage large(image.width() * scale, image.height() * scale);
  for (int y = 0; y < large.height(); ++y) {
    for (int x = 0; x < large.width(); ++x) {
      // At scale 3, columns 0 to 2 read source column 0 and columns 3 to 5 read column 1.
      large.Set(x, y, static_cast<uint8_t>(image.At(x / scale, y / scale)));
    }
  }
  return large;
}

}  // namespace

std::string EncodePng(const IndexedImage& image, int scale) {
  if (scale < 1 || scale > kMaxPngScale) {
    throw FatalError("Bad picture scale", {"ORCHARD", 0, 4});
  }
  return EncodeIndexedPng(Enlarged(image, scale), kPngPalette, kBitDepth,
                          PngCompression::kStored);
}

}  // namespace quirnaldo::orchard
