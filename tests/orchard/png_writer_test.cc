/*
 * Encodes indexed pictures as PNG and reads them back by two routes, the test decoder DecodePng
 * and a Python script run through the shell. The parameterised test encodes a striped picture at a
 * given scale and compares each decoded pixel with the source pixel it was enlarged from. The
 * Python test takes the shipped scene through RenderScene and EncodePng into a temporary file,
 * then compares what the script prints with text built from the same picture.
 */
#include "png_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "console/fatal_error.h"
#include "orchard_fixture.h"
#include "palette.h"
#include "render_scene.h"

namespace quirnaldo::orchard {
namespace {

using testing::DecodePng;

// Each row starts two values on from the one above: row 0 runs 0 1 2 3, row 1 runs 2 3 0 1.
// Neighbouring rows differ in every pixel, so a row written twice in succession shows up as
// differences.
IndexedImage Stripes(int width, int height) {
  IndexedImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.Set(x, y, (x + 2 * y) % 4);
  }
  return image;
}

struct PngCase {
  int width;
  int height;
  int scale;
  friend void PrintTo(const PngCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height << "x" << c.scale;
  }
};

class PngRoundTripTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngRoundTripTest, DecodesToTheSamePixelsAndPalette) {
  const PngCase& c = GetParam();
  const IndexedImage image = Stripes(c.width, c.height);
  const testing::DecodedPng png = DecodePng(EncodePng(image, c.scale));
  // The whole list is compared, so an extra, missing or reordered chunk fails even if the pixels
  // are right.
  EXPECT_EQ(png.chunk_types,
            (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
  EXPECT_EQ(png.palette,
            (std::vector<uint32_t>{0x000000, 0x00AA00, 0xAA0000, 0xAA5500}));
  EXPECT_EQ(png.bit_depth, 2);
  // The sizes are asserted because the loops below run over the decoded size and use it to index
  // the source image.
  ASSERT_EQ(png.width, c.width * c.scale);
  ASSERT_EQ(png.height, c.height * c.scale);
  ASSERT_EQ(png.pixels.size(), static_cast<size_t>(png.width * png.height));
  int differences = 0;
  for (int y = 0; y < png.height; ++y) {
    for (int x = 0; x < png.width; ++x) {
      // Each source pixel becomes a block of scale by scale pixels, and integer division leads
      // back to it: at scale 3, columns 3 to 5 all come from source column 1.
      differences += png.At(x, y) != image.At(x / c.scale, y / c.scale);
    }
  }
  EXPECT_EQ(differences, 0);
}

// Widths that fill the last byte of a row and ones that do not; the
// picture at 1:1 and at the README's 2:1; a size needing several blocks.
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTripTest,
                         ::testing::Values(PngCase{1, 1, 1}, PngCase{5, 3, 1},
                                           PngCase{7, 2, 3},
                                           PngCase{320, 200, 1},
                                           PngCase{320, 200, 2}),
                         [](const auto& info) {
                           const PngCase& c = info.param;
                           // GoogleTest needs names that are unique and made of letters, digits
                           // and underscores, hence 320x200Scale1 and 320x200Scale2.
                           return std::to_string(c.width) + "x" +
                                  std::to_string(c.height) + "Scale" +
                                  std::to_string(c.scale);
                         });

TEST(PngWriterTest, RefusesAScaleOutOfRange) {
  // 0 and kMaxPngScale + 1 lie just outside the range; the round trips above cover scales 1 to 3.
  EXPECT_THROW(EncodePng(IndexedImage(2, 2), 0), FatalError);
  EXPECT_THROW(EncodePng(IndexedImage(2, 2), kMaxPngScale + 1), FatalError);
}

// An independent reader: Python's zlib inflates the data and checks the
// CRCs; the script prints the palette and each row's pixel values.
TEST(PngWriterTest, PythonZlibReadsThePicture) {
  if (std::system("python3 -c 'import zlib' >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "python3 with zlib is not installed";
  }
  const IndexedImage picture = RenderScene(testing::ShippedScene());
  // The process id keeps test runs going on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("orchard_png_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto png_path = dir / "picture.png";
  const auto out_path = dir / "pixels.txt";
  {
    // The stream closes at the end of this block, which flushes the picture to disk before Python
    // opens it.
    std::ofstream out(png_path, std::ios::binary);
    const std::string png = EncodePng(picture);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
  }
  const std::string command =
      "python3 '" + testing::SourcePath("tests/orchard/read_png.py") + "' '" +
      png_path.string() + "' > '" + out_path.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::string expected = "000000 00aa00 aa0000 aa5500\n";
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      expected += static_cast<char>('0' + picture.At(x, y));
    }
    expected += '\n';
  }
  // EXPECT_TRUE on the comparison keeps a failure from printing both texts, one character for each
  // pixel.
  EXPECT_TRUE(testing::ReadBytes(out_path.string()) == expected)
      << "python3 read other pixels";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quirnaldo::orchard
