// What the generator's tests share: the source tree's files, the shipped
// scene, and a reader of the PNG files the generator writes.
#ifndef QUIRNALDO_TESTS_ORCHARD_ORCHARD_FIXTURE_H_
#define QUIRNALDO_TESTS_ORCHARD_ORCHARD_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "checksums.h"
#include "pixel_image.h"
#include "scene.h"
#include "scene_parser.h"

namespace quirnaldo::orchard::testing {

// A file of the source tree, found through QUIRNALDO_SOURCE_DIR (set by
// CTest) or else from the folder the tests run in or one of its parents.
inline std::string SourcePath(std::string_view relative) {
  std::string root = ".";
  if (const char* set = std::getenv("QUIRNALDO_SOURCE_DIR")) {
    root = set;
  } else {
    for (const char* candidate : {".", "..", "../.."}) {
      if (std::filesystem::exists(std::string(candidate) + "/tools/orchard")) {
        root = candidate;
        break;
      }
    }
  }
  return root + "/" + std::string(relative);
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << path;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline Scene ShippedScene() {
  return ParseScene(ReadBytes(SourcePath("data/frutteto.scene")));
}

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
  if (stream.size() < 6) {
    ADD_FAILURE() << "zlib stream too short";
    return data;
  }
  const uint8_t cmf = static_cast<uint8_t>(stream[0]);
  const uint8_t flg = static_cast<uint8_t>(stream[1]);
  EXPECT_EQ(cmf & 0x0F, 8) << "not deflate";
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
    last = (header & 1) != 0;
    EXPECT_EQ((header >> 1) & 3, 0) << "not a stored block";
    const unsigned len = static_cast<uint8_t>(stream[pos + 1]) |
                         static_cast<uint8_t>(stream[pos + 2]) << 8;
    const unsigned nlen = static_cast<uint8_t>(stream[pos + 3]) |
                          static_cast<uint8_t>(stream[pos + 4]) << 8;
    EXPECT_EQ(len ^ 0xFFFFu, nlen) << "LEN and NLEN disagree";
    pos += 5;
    if (pos + len > stream.size()) {
      ADD_FAILURE() << "stream ends inside a block";
      return data;
    }
    data.append(stream.substr(pos, len));
    pos += len;
  }
  EXPECT_EQ(pos + 4, stream.size()) << "bytes after the Adler-32";
  if (pos + 4 <= stream.size()) {
    EXPECT_EQ(BigEndian32(stream, pos), Adler32(data)) << "bad Adler-32";
  }
  return data;
}

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> palette;
  std::vector<std::string> chunk_types;
  // Palette indices, row by row.
  std::vector<int> pixels;
  int At(int x, int y) const { return pixels[y * width + x]; }
};

// Reads a 2-bit indexed PNG as the generator writes it, checking its
// signature, every chunk's CRC, its header and its scanlines.
inline DecodedPng DecodePng(std::string_view png) {
  DecodedPng decoded;
  EXPECT_EQ(png.substr(0, 8), std::string_view("\x89PNG\r\n\x1A\n", 8));
  std::string idat;
  size_t pos = 8;
  while (pos + 12 <= png.size()) {
    const uint32_t length = BigEndian32(png, pos);
    if (pos + 12 + length > png.size()) break;
    const std::string_view type = png.substr(pos + 4, 4);
    const std::string_view data = png.substr(pos + 8, length);
    EXPECT_EQ(BigEndian32(png, pos + 8 + length),
              Crc32(png.substr(pos + 4, 4 + length)))
        << "bad CRC on " << type;
    decoded.chunk_types.emplace_back(type);
    if (type == "IHDR") {
      decoded.width = static_cast<int>(BigEndian32(data, 0));
      decoded.height = static_cast<int>(BigEndian32(data, 4));
      EXPECT_EQ(data.substr(8), std::string_view("\x02\x03\0\0\0", 5))
          << "expected 2-bit indexed colour, no interlace";
    } else if (type == "PLTE") {
      for (size_t i = 0; i + 3 <= data.size(); i += 3) {
        decoded.palette.push_back(static_cast<uint8_t>(data[i]) << 16 |
                                  static_cast<uint8_t>(data[i + 1]) << 8 |
                                  static_cast<uint8_t>(data[i + 2]));
      }
    } else if (type == "IDAT") {
      idat.append(data);
    }
    pos += 12 + length;
  }
  EXPECT_EQ(pos, png.size()) << "bytes after the last chunk";
  const std::string scanlines = InflateStored(idat);
  const size_t row_bytes = (static_cast<size_t>(decoded.width) + 3) / 4;
  EXPECT_EQ(scanlines.size(), (row_bytes + 1) * decoded.height);
  if (scanlines.size() != (row_bytes + 1) * decoded.height) return decoded;
  for (int y = 0; y < decoded.height; ++y) {
    const size_t row = y * (row_bytes + 1);
    EXPECT_EQ(scanlines[row], 0) << "filter on row " << y;
    for (int x = 0; x < decoded.width; ++x) {
      const uint8_t byte = static_cast<uint8_t>(scanlines[row + 1 + x / 4]);
      decoded.pixels.push_back((byte >> (6 - 2 * (x % 4))) & 3);
    }
  }
  return decoded;
}

inline int CountValue(const PixelImage& image, int value) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.At(x, y) == value;
  }
  return count;
}

}  // namespace quirnaldo::orchard::testing

#endif  // QUIRNALDO_TESTS_ORCHARD_ORCHARD_FIXTURE_H_
