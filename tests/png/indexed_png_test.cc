/*
 * Encodes small indexed images, takes the resulting PNG bytes apart again and compares the header,
 * palette and pixels with what went in. Two ways lead back. Compressed files are cut up by
 * ReadChunks and their image data goes through the system zlib in Inflate, while files with stored
 * blocks go to testing::DecodePng. The helpers report a mismatch with EXPECT, so a test runs on
 * after one and may fail again further down. Images, palettes and depths the format cannot hold
 * have to end in a FatalError.
 */
#include "indexed_png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/fatal_error.h"
#include "png/png_reader.h"
#include "vt/pc_palette.h"

namespace quirnaldo {
namespace {

// PNG numbers have their highest byte first: 00 00 02 D0 gives 2 * 256 + 208 = 720. The cast stops
// a char above 0x7F from being sign-extended into the bits already gathered. The caller sees to it
// that four bytes follow the offset.
uint32_t Big32(const std::string& bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  }
  return value;
}

struct Chunk {
  std::string type;
  std::string data;
};

// Splits a PNG file into its chunks, checking each CRC on the way.
std::vector<Chunk> ReadChunks(const std::string& png) {
  std::vector<Chunk> chunks;
  // The first chunk starts behind the eight signature bytes, which a test of their own compares.
  size_t pos = 8;
  // Twelve bytes are the least a chunk takes: length, type and CRC at four bytes each, around no
  // data at all, as in IEND.
  while (pos + 12 <= png.size()) {
    const uint32_t length = Big32(png, pos);
    Chunk chunk{png.substr(pos + 4, 4), png.substr(pos + 8, length)};
    // The CRC covers the type and the data but not the length in front of them.
    const std::string checked = png.substr(pos + 4, 4 + length);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(checked.data()),
                            static_cast<uInt>(checked.size()));
    EXPECT_EQ(Big32(png, pos + 8 + length), crc) << chunk.type;
    chunks.push_back(std::move(chunk));
    pos += 12 + length;
  }
  // Bytes left over behind the last chunk leave pos short of the end.
  EXPECT_EQ(pos, png.size());
  return chunks;
}

// The size is only room for the result: uncompress writes the true count into out_size, and the
// string is cut to it. Data that needs more room than that fails the Z_OK check.
std::string Inflate(const std::string& data, size_t size) {
  std::string out(size, '\0');
  uLongf out_size = size;
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &out_size,
                       reinterpret_cast<const Bytef*>(data.data()),
                       static_cast<uLong>(data.size())),
            Z_OK);
  out.resize(out_size);
  return out;
}

// As the screenshots are written.
std::string ScreenPng(const IndexedImage& image) {
  return EncodeIndexedPng(image, kVgaPalette, 4, PngCompression::kCompressed);
}

// Five by three, an odd width so that each row ends in half a byte; every
// pixel a different colour from its neighbours.
IndexedImage Sample() {
  IndexedImage image(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Steps of 3 across and 5 down, modulo 16, cannot give two neighbours the same index. The
      // first pixel is 1 and the last 4 * 3 + 2 * 5 + 1 = 23, so 7.
      image.Set(x, y, static_cast<uint8_t>((x * 3 + y * 5 + 1) % 16));
    }
  }
  return image;
}

TEST(IndexedPngTest, HasTheSignatureAndTheChunksInOrder) {
  const std::string png = ScreenPng(Sample());
  ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n"));
  std::vector<std::string> types;
  for (const Chunk& chunk : ReadChunks(png)) types.push_back(chunk.type);
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
}

TEST(IndexedPngTest, HeaderGivesTheSizeAndFourBitIndexedColour) {
  const std::vector<Chunk> chunks = ReadChunks(ScreenPng(Sample()));
  const std::string& header = chunks.at(0).data;
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(Big32(header, 0), 5u);
  EXPECT_EQ(Big32(header, 4), 3u);
  // Depth 4, colour type 3 (indexed), then 0 for compression, filter and interlace. The explicit
  // length of 5 keeps the NULs, at which a plain literal would end.
  EXPECT_EQ(header.substr(8), std::string("\x04\x03\0\0\0", 5));
}

TEST(IndexedPngTest, PaletteIsTheSixteenVgaColours) {
  const std::vector<Chunk> chunks = ReadChunks(ScreenPng(Sample()));
  const std::string& palette = chunks.at(1).data;
  ASSERT_EQ(palette.size(), 48u);
  for (size_t i = 0; i < kVgaPalette.size(); ++i) {
    const Rgb rgb{static_cast<uint8_t>(palette[3 * i]),
                  static_cast<uint8_t>(palette[3 * i + 1]),
                  static_cast<uint8_t>(palette[3 * i + 2])};
    EXPECT_EQ(rgb, kVgaPalette[i]) << i;
  }
}

TEST(IndexedPngTest, ImageDataInflatesToEveryPixelTwoToAByte) {
  const IndexedImage image = Sample();
  const std::string rows =
      Inflate(ReadChunks(ScreenPng(image)).at(2).data, 100);
  // Five pixels of half a byte need two and a half bytes, rounded up to three.
  constexpr size_t kRowBytes = 1 + 3;  // filter byte, then 5 pixels
  ASSERT_EQ(rows.size(), 3 * kRowBytes);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(rows[y * kRowBytes], 0) << "filter of row " << y;
    // One step past the width, so that the padding is looked at too; the condition below keeps At
    // from being asked for x = 5.
    for (int x = 0; x < 6; ++x) {
      const uint8_t byte =
          static_cast<uint8_t>(rows[y * kRowBytes + 1 + x / 2]);
      const int nibble = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
      // The half byte past the last pixel is padding, 0.
      EXPECT_EQ(nibble, x < 5 ? image.At(x, y) : 0) << x << "," << y;
    }
  }
}

TEST(IndexedPngTest, AWholeScreenCompressesWell) {
  // A screen of one colour, as most of a text screen is.
  const std::string png = ScreenPng(IndexedImage(720, 400));
  // Unpacked, the rows take 400 * (1 + 360) = 144400 bytes, so only real compression gets below
  // this limit.
  EXPECT_LT(png.size(), 2000u);
  EXPECT_EQ(Big32(ReadChunks(png).at(0).data, 0), 720u);
}

struct DepthCase {
  int bit_depth;
  int width;
  friend void PrintTo(const DepthCase& c, std::ostream* out) {
    *out << c.bit_depth << " bits, " << c.width << " wide";
  }
};

class IndexedPngDepthTest : public ::testing::TestWithParam<DepthCase> {};

// Every depth packs its pixels leftmost-high, whether or not a row fills
// its last byte, and uses every index the depth allows.
TEST_P(IndexedPngDepthTest, StoredPngDecodesToTheSamePixels) {
  const DepthCase& c = GetParam();
  // A full palette for the depth: 2, 4, 16 or 256 entries.
  const int colours = 1 << c.bit_depth;
  std::vector<Rgb> palette;
  for (int i = 0; i < colours; ++i) {
    palette.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                       static_cast<uint8_t>(i * 3)});
  }
  IndexedImage image(c.width, 3);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The factor 5 shares no divisor with a power of two, so x * 5 meets each index before it
      // repeats: at 8 bits, 300 columns take every row through all 256.
      image.Set(x, y, static_cast<uint8_t>((x * 5 + y) % colours));
    }
  }
  const testing::DecodedPng png = testing::DecodePng(
      EncodeIndexedPng(image, palette, c.bit_depth, PngCompression::kStored));
  EXPECT_EQ(png.bit_depth, c.bit_depth);
  ASSERT_EQ(png.palette.size(), palette.size());
  // The reader packs a colour as 0xRRGGBB. At depth 1 the last entry is (1, 254, 3), so 0x01FE03.
  EXPECT_EQ(
      png.palette.back(),
      static_cast<uint32_t>(palette.back().red << 16 |
                            palette.back().green << 8 | palette.back().blue));
  // The sizes must hold before the loop, because the reader's At does not check its index.
  ASSERT_EQ(png.width, c.width);
  ASSERT_EQ(png.pixels.size(), static_cast<size_t>(c.width * 3));
  int differences = 0;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < c.width; ++x)
      differences += png.At(x, y) != image.At(x, y);
  }
  EXPECT_EQ(differences, 0);
}

// One bit at 8 wide fills its byte exactly; 11 wide leaves five bits of padding in the second
// byte. Two bits at 7 wide and four bits at 5 wide also end inside a byte.
INSTANTIATE_TEST_SUITE_P(Depths, IndexedPngDepthTest,
                         ::testing::Values(DepthCase{1, 8}, DepthCase{1, 11},
                                           DepthCase{2, 7}, DepthCase{4, 5},
                                           DepthCase{8, 300}),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // here for example 1BitsWide8.
                           return std::to_string(info.param.bit_depth) +
                                  "BitsWide" + std::to_string(info.param.width);
                         });

// A pixel the palette has no colour for, a palette too big for its depth,
// and a depth PNG does not have are refused, not written as a broken file.
TEST(IndexedPngTest, RefusesColoursItCannotWrite) {
  const std::array<Rgb, 4> four{};
  IndexedImage image(3, 2);
  EXPECT_NO_THROW(EncodeIndexedPng(image, four, 2, PngCompression::kStored));
  // Four colours have the indices 0 to 3, so 4 is the first without one, though the same image
  // passed a line earlier.
  image.Set(2, 1, 4);
  EXPECT_THROW(EncodeIndexedPng(image, four, 2, PngCompression::kStored),
               FatalError);
  // One bit allows two colours, so four are too many even though each pixel is 0.
  EXPECT_THROW(
      EncodeIndexedPng(IndexedImage(3, 2), four, 1, PngCompression::kStored),
      FatalError);
  // Three bits would have room for four colours; the depth itself is what is refused.
  EXPECT_THROW(
      EncodeIndexedPng(IndexedImage(3, 2), four, 3, PngCompression::kStored),
      FatalError);
  // With no colours at all, even index 0 has nothing to stand for.
  EXPECT_THROW(EncodeIndexedPng(IndexedImage(3, 2), std::span<const Rgb>(), 2,
                                PngCompression::kStored),
               FatalError);
}

}  // namespace
}  // namespace quirnaldo
