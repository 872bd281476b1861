/*
 * Builds a whole PNG file in memory from an indexed image and its palette. EncodeIndexedPng checks
 * the arguments first, because the packing relies on them, then appends the signature and the
 * chunks in the order the format asks for. The pixels go through Scanlines, which packs them, and
 * Compress, which makes the zlib stream, before AppendChunk frames them with length and CRC.
 */
#include "indexed_png.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "big_endian.h"
#include "checksums.h"
#include "console/fatal_error.h"
#include "zlib_stream.h"

namespace quirnaldo {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
constexpr uint8_t kIndexedColour = 3;
constexpr uint8_t kNoFilter = 0;
constexpr int kBitDepths[] = {1, 2, 4, 8};

// Length, type, data, and the CRC of type and data.
void AppendChunk(std::string& out, std::string_view type,
                 std::string_view data) {
  AppendBigEndian32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, since the CRC leaves the length out. An offset stays valid
  // when the appends below reallocate the string.
  const size_t type_start = out.size();
  out.append(type);
  out.append(data);
  AppendBigEndian32(out, Crc32(std::string_view(out).substr(type_start)));
}

std::string Header(const IndexedImage& image, int bit_depth) {
  std::string data;
  AppendBigEndian32(data, static_cast<uint32_t>(image.width()));
  AppendBigEndian32(data, static_cast<uint32_t>(image.height()));
  // Bit depth, colour type; compression, filter and interlace methods 0.
  data += {static_cast<char>(bit_depth), static_cast<char>(kIndexedColour), 0,
           0, 0};
  return data;
}

std::string Palette(std::span<const Rgb> palette) {
  std::string data;
  for (const Rgb& colour : palette) {
    data += {static_cast<char>(colour.red), static_cast<char>(colour.green),
             static_cast<char>(colour.blue)};
  }
  return data;
}

// Each row: a filter byte, then the pixels packed into bytes, the leftmost
// in the highest bits.
std::string Scanlines(const IndexedImage& image, int bit_depth) {
  const int per_byte = 8 / bit_depth;
  // Rounds up to whole bytes: 10 pixels at 2 bits are (10 + 3) / 4 = 3 bytes a row, and the spare
  // low bits of the last one stay 0.
  const size_t row_bytes =
      (static_cast<size_t>(image.width()) + per_byte - 1) / per_byte;
  std::string data;
  data.reserve((row_bytes + 1) * static_cast<size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    std::string row(row_bytes, '\0');
    for (int x = 0; x < image.width(); ++x) {
      // At 2 bits, x = 5 is the second pixel of byte 1: shift 8 - 2 * 2 = 4. The value is not
      // masked, so one too big for the depth would spill into its neighbours.
      const int shift = 8 - bit_depth * (x % per_byte + 1);
      row[x / per_byte] =
          static_cast<char>(row[x / per_byte] | (image.At(x, y) << shift));
    }
    data.push_back(static_cast<char>(kNoFilter));
    data += row;
  }
  return data;
}

void CheckColours(const IndexedImage& image, std::span<const Rgb> palette,
                  int bit_depth) {
  if (std::find(std::begin(kBitDepths), std::end(kBitDepths), bit_depth) ==
      std::end(kBitDepths)) {
    throw FatalError("Bad PNG bit depth", {"PNG", 0, 3});
  }
  if (palette.empty() || palette.size() > (size_t{1} << bit_depth)) {
    throw FatalError("Bad PNG palette", {"PNG", 0, 4});
  }
  // Compared with the palette's real size, not with 2^bit_depth: index 3 is refused with three
  // colours even at 2 bits.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (static_cast<size_t>(image.At(x, y)) >= palette.size()) {
        throw FatalError("Pixel outside the palette", {"PNG", 0, 5});
      }
    }
  }
}

std::string Compress(std::string_view data, PngCompression compression) {
  return compression == PngCompression::kStored ? ZlibStored(data)
                                                : ZlibCompressed(data);
}

}  // namespace

std::string EncodeIndexedPng(const IndexedImage& image,
                             std::span<const Rgb> palette, int bit_depth,
                             PngCompression compression) {
  // Must come before Scanlines, which divides by bit_depth and packs the pixels unmasked.
  CheckColours(image, palette, bit_depth);
  std::string out(kSignature);
  AppendChunk(out, "IHDR", Header(image, bit_depth));
  AppendChunk(out, "PLTE", Palette(palette));
  AppendChunk(out, "IDAT", Compress(Scanlines(image, bit_depth), compression));
  AppendChunk(out, "IEND", "");
  return out;
}

}  // namespace quirnaldo
