/*
 * Builds a PNG file in memory as one string. EncodeIndexedPng writes the signature and then four
 * chunks; AppendChunk frames the data of each, which Header, Palette and Scanlines prepare, the
 * pixel rows passing through Compress first. A pixel's value is its position in the palette, so
 * the image and the palette must number the colours alike.
 */
#include "indexed_png.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

#include "console/fatal_error.h"
#include "platform/pc_palette.h"

namespace quirnaldo::screenshots {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
constexpr uint8_t kBitDepth = 4;
constexpr uint8_t kIndexedColour = 3;
constexpr uint8_t kNoFilter = 0;

void AppendBigEndian32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

uint32_t Crc(std::string_view bytes) {
  return static_cast<uint32_t>(
      crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()),
            static_cast<uInt>(bytes.size())));
}

// Length, type, data, and the CRC of type and data.
void AppendChunk(std::string& out, std::string_view type,
                 std::string_view data) {
  AppendBigEndian32(out, static_cast<uint32_t>(data.size()));
  const size_t type_start = out.size();
  out.append(type);
  out.append(data);
  // The CRC starts at the type and leaves out the length. It is computed before the append, so the
  // view into out is no longer used when the string grows.
  AppendBigEndian32(out, Crc(std::string_view(out).substr(type_start)));
}

std::string Header(const IndexedImage& image) {
  std::string data;
  AppendBigEndian32(data, static_cast<uint32_t>(image.width()));
  AppendBigEndian32(data, static_cast<uint32_t>(image.height()));
  // Bit depth, colour type; compression, filter and interlace methods 0.
  data += {static_cast<char>(kBitDepth), static_cast<char>(kIndexedColour), 0,
           0, 0};
  return data;
}

std::string Palette() {
  std::string data;
  for (const Rgb& colour : kVgaPalette) {
    data += {static_cast<char>(colour.red), static_cast<char>(colour.green),
             static_cast<char>(colour.blue)};
  }
  return data;
}

// Each row: a filter byte, then two pixels a byte, the left one high.
std::string Scanlines(const IndexedImage& image) {
  // Rounds up: a row of 5 pixels takes 3 bytes, and the low half of the last one stays 0.
  const size_t row_bytes = (static_cast<size_t>(image.width()) + 1) / 2;
  std::string data;
  data.reserve((row_bytes + 1) * static_cast<size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    std::string row(row_bytes, '\0');
    for (int x = 0; x < image.width(); ++x) {
      const int shift = x % 2 == 0 ? 4 : 0;
      // Pixels 2 and 3 share byte 1: colours 5 and 12 give 0x5C. Values must stay in 0 to 15, or
      // they spill out of their half.
      row[x / 2] = static_cast<char>(row[x / 2] | (image.At(x, y) << shift));
    }
    data.push_back(static_cast<char>(kNoFilter));
    data += row;
  }
  return data;
}

std::string Compress(const std::string& data) {
  // size goes in as the room for the worst case and comes back from compress2 as the bytes
  // written, to which the string is then cut.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(data.data()),
                static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw FatalError("Cannot compress the picture", {"SHOTS", 3, 1});
  }
  out.resize(size);
  return out;
}

}  // namespace

std::string EncodeIndexedPng(const IndexedImage& image) {
  std::string out(kSignature);
  AppendChunk(out, "IHDR", Header(image));
  AppendChunk(out, "PLTE", Palette());
  AppendChunk(out, "IDAT", Compress(Scanlines(image)));
  AppendChunk(out, "IEND", "");
  return out;
}

}  // namespace quirnaldo::screenshots
