// A reader of the PNG files the encoder writes with stored blocks, checking
// everything it reads: for the tests of the encoder and of its users.
#ifndef QUIRNALDO_TESTS_PNG_PNG_READER_H_
#define QUIRNALDO_TESTS_PNG_PNG_READER_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checksums.h"

namespace quirnaldo::testing {

// The highest byte comes first, as in PNG numbers and in the Adler-32 of a zlib stream. Indexing a
// string_view is unchecked, so both callers compare sizes before they ask.
inline uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  }
  return value;
}

// The data of a zlib stream made of stored blocks; any other block type, a
// bad header, LEN/NLEN pair or Adler-32 fails the test.
inline std::string InflateStored(std::string_view stream) {
  std::string data;
  // Two header bytes and the four of the Adler-32 are there whatever the data.
  if (stream.size() < 6) {
    ADD_FAILURE() << "zlib stream too short";
    return data;
  }
  const uint8_t cmf = static_cast<uint8_t>(stream[0]);
  const uint8_t flg = static_cast<uint8_t>(stream[1]);
  EXPECT_EQ(cmf & 0x0F, 8) << "not deflate";
  // The two header bytes, read as one number, must divide by 31: 78 01 is 30721 = 31 * 991.
  EXPECT_EQ((cmf * 256 + flg) % 31, 0) << "bad zlib header check";
  EXPECT_EQ(flg & 0x20, 0) << "preset dictionary";
  size_t pos = 2;
  bool last = false;
  while (!last) {
    if (pos + 5 > stream.size()) {
      ADD_FAILURE() << "stream ends inside a block header";
      return data;
    }
    const uint8_t header = static_cast<uint8_t>(stream[pos]);
    // Bit 0 marks the last block and the next two bits give the type, 0 for stored. Stored data
    // ends on a whole byte, so each header here starts at a fresh one.
    last = (header & 1) != 0;
    EXPECT_EQ((header >> 1) & 3, 0) << "not a stored block";
    // Deflate lengths have their low byte first, unlike the PNG numbers. NLEN is the complement of
    // LEN: a block of 65535 bytes has FF FF and then 00 00.
    const unsigned len = static_cast<uint8_t>(stream[pos + 1]) |
                         static_cast<uint8_t>(stream[pos + 2]) << 8;
    const unsigned nlen = static_cast<uint8_t>(stream[pos + 3]) |
                          static_cast<uint8_t>(stream[pos + 4]) << 8;
    EXPECT_EQ(len ^ 0xFFFFu, nlen) << "LEN and NLEN disagree";
    pos += 5;
    // Has to come before substr, which would quietly return a shorter piece.
    if (pos + len > stream.size()) {
      ADD_FAILURE() << "stream ends inside a block";
      return data;
    }
    data.append(stream.substr(pos, len));
    pos += len;
  }
  EXPECT_EQ(pos + 4, stream.size()) << "bytes after the Adler-32";
  if (pos + 4 <= stream.size()) {
    // The sum is taken over the unpacked data, not over the blocks.
    EXPECT_EQ(BigEndian32(stream, pos), Adler32(data)) << "bad Adler-32";
  }
  return data;
}

// Palette entries are packed as 0xRRGGBB. The sizes stay 0 when no IHDR of 13 bytes turns up, and
// pixels stays empty when the scanlines have the wrong length, so compare pixels.size() before
// calling At, which checks nothing.
struct DecodedPng {
  int width = 0;
  int height = 0;
  int bit_depth = 0;
  std::vector<uint32_t> palette;
  std::vector<std::string> chunk_types;
  // Palette indices, row by row.
  std::vector<int> pixels;
  int At(int x, int y) const { return pixels[y * width + x]; }
};

// Reads an indexed PNG with stored blocks, checking its signature, every
// chunk's CRC, its header and its scanlines.
inline DecodedPng DecodePng(std::string_view png) {
  DecodedPng decoded;
  EXPECT_EQ(png.substr(0, 8), std::string_view("\x89PNG\r\n\x1A\n", 8));
  std::string idat;
  size_t pos = 8;
  while (pos + 12 <= png.size()) {
    const uint32_t length = BigEndian32(png, pos);
    // A length that reaches past the end stops the walk, and the comparison of pos with the file
    // size then fails the test.
    if (pos + 12 + length > png.size()) break;
    const std::string_view type = png.substr(pos + 4, 4);
    const std::string_view data = png.substr(pos + 8, length);
    EXPECT_EQ(BigEndian32(png, pos + 8 + length),
              Crc32(png.substr(pos + 4, 4 + length)))
        << "bad CRC on " << type;
    decoded.chunk_types.emplace_back(type);
    if (type == "IHDR" && data.size() == 13) {
      decoded.width = static_cast<int>(BigEndian32(data, 0));
      decoded.height = static_cast<int>(BigEndian32(data, 4));
      decoded.bit_depth = static_cast<uint8_t>(data[8]);
      // Colour type 3, then 0 for compression, filter and interlace.
      EXPECT_EQ(data.substr(9), std::string_view("\x03\0\0\0", 4))
          << "expected indexed colour, no interlace";
    } else if (type == "PLTE") {
      for (size_t i = 0; i + 3 <= data.size(); i += 3) {
        decoded.palette.push_back(static_cast<uint8_t>(data[i]) << 16 |
                                  static_cast<uint8_t>(data[i + 1]) << 8 |
                                  static_cast<uint8_t>(data[i + 2]));
      }
    } else if (type == "IDAT") {
      // One zlib stream may be spread over several IDAT chunks, so the pieces are joined before
      // they are inflated.
      idat.append(data);
    }
    pos += 12 + length;
  }
  EXPECT_EQ(pos, png.size()) << "bytes after the last chunk";
  EXPECT_TRUE(decoded.bit_depth == 1 || decoded.bit_depth == 2 ||
              decoded.bit_depth == 4 || decoded.bit_depth == 8)
      << "bit depth " << decoded.bit_depth;
  // The expectation above does not stop the function. Without a header the depth is 0, and the
  // test for it stands first because the remainder and the division below would divide by it.
  if (decoded.bit_depth <= 0 || 8 % decoded.bit_depth != 0) return decoded;
  const int per_byte = 8 / decoded.bit_depth;
  // Rounded up to whole bytes: 11 pixels at one bit give (11 + 7) / 8 = 2.
  const size_t row_bytes =
      (static_cast<size_t>(decoded.width) + per_byte - 1) / per_byte;
  const std::string scanlines = InflateStored(idat);
  EXPECT_EQ(scanlines.size(), (row_bytes + 1) * decoded.height);
  // The loops index scanlines by the header's sizes, so a wrong length must not reach them.
  if (scanlines.size() != (row_bytes + 1) * decoded.height) return decoded;
  const int mask = (1 << decoded.bit_depth) - 1;
  for (int y = 0; y < decoded.height; ++y) {
    const size_t row = y * (row_bytes + 1);
    EXPECT_EQ(scanlines[row], 0) << "filter on row " << y;
    for (int x = 0; x < decoded.width; ++x) {
      const uint8_t byte =
          static_cast<uint8_t>(scanlines[row + 1 + x / per_byte]);
      // The leftmost pixel sits in the highest bits: at depth 2 the four pixels of a byte are
      // shifted by 6, 4, 2 and 0.
      const int shift = 8 - decoded.bit_depth * (x % per_byte + 1);
      decoded.pixels.push_back((byte >> shift) & mask);
    }
  }
  return decoded;
}

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_PNG_PNG_READER_H_
