// What the generator's tests share: the source tree's files, the shipped
// scene, and the reader of the PNG files it writes.
#ifndef QUIRNALDO_TESTS_ORCHARD_ORCHARD_FIXTURE_H_
#define QUIRNALDO_TESTS_ORCHARD_ORCHARD_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "indexed_image.h"
#include "png/png_reader.h"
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

using quirnaldo::testing::DecodedPng;
using quirnaldo::testing::DecodePng;

inline int CountValue(const IndexedImage& image, int value) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.At(x, y) == value;
  }
  return count;
}

}  // namespace quirnaldo::orchard::testing

#endif  // QUIRNALDO_TESTS_ORCHARD_ORCHARD_FIXTURE_H_
