#include "png_writer.h"

#include <cstdint>
#include <string_view>

#include "checksums.h"
#include "console/fatal_error.h"
#include "palette.h"
#include "zlib_stream.h"

namespace quirnaldo::orchard {

namespace {

constexpr char kSignature[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
constexpr uint8_t kBitDepth = 2;
constexpr uint8_t kIndexedColour = 3;
constexpr uint8_t kNoFilter = 0;

void AppendBigEndian32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

// Length, type, data, and the CRC of type and data.
void AppendChunk(std::string& out, std::string_view type,
                 std::string_view data) {
  AppendBigEndian32(out, static_cast<uint32_t>(data.size()));
  const size_t type_start = out.size();
  out.append(type);
  out.append(data);
  AppendBigEndian32(out, Crc32(std::string_view(out).substr(
                             type_start, type.size() + data.size())));
}

std::string Header(int width, int height) {
  std::string data;
  AppendBigEndian32(data, static_cast<uint32_t>(width));
  AppendBigEndian32(data, static_cast<uint32_t>(height));
  // Bit depth, colour type; then compression, filter and interlace methods
  // all 0.
  data += {static_cast<char>(kBitDepth), static_cast<char>(kIndexedColour), 0,
           0, 0};
  return data;
}

std::string Palette() {
  std::string data;
  for (const PaletteEntry& entry : kPalette) {
    data.push_back(static_cast<char>((entry.rgb >> 16) & 0xFF));
    data.push_back(static_cast<char>((entry.rgb >> 8) & 0xFF));
    data.push_back(static_cast<char>(entry.rgb & 0xFF));
  }
  return data;
}

// The scanlines, each a filter byte then four pixels a byte, the leftmost in
// the two highest bits.
std::string Scanlines(const PixelImage& image, int scale) {
  const int width = image.width() * scale;
  const size_t row_bytes = (static_cast<size_t>(width) + 3) / 4;
  std::string data;
  for (int y = 0; y < image.height() * scale; ++y) {
    std::string row(row_bytes, '\0');
    for (int x = 0; x < width; ++x) {
      const int value = image.At(x / scale, y / scale);
      row[x / 4] = static_cast<char>(row[x / 4] | (value << (6 - 2 * (x % 4))));
    }
    data.push_back(static_cast<char>(kNoFilter));
    data += row;
  }
  return data;
}

}  // namespace

std::string EncodePng(const PixelImage& image, int scale) {
  if (scale < 1 || scale > kMaxPngScale) {
    throw FatalError("Bad picture scale", {"ORCHARD", 0, 4});
  }
  std::string out(kSignature, sizeof kSignature);
  AppendChunk(out, "IHDR",
              Header(image.width() * scale, image.height() * scale));
  AppendChunk(out, "PLTE", Palette());
  AppendChunk(out, "IDAT", ZlibStored(Scanlines(image, scale)));
  AppendChunk(out, "IEND", "");
  return out;
}

}  // namespace quirnaldo::orchard
