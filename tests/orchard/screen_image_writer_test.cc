#include "screen_image_writer.h"

#include <gtest/gtest.h>

#include "blank_picture.h"
#include "console/fatal_error.h"
#include "orchard_fixture.h"
#include "palette.h"
#include "render_scene.h"

namespace quirnaldo::orchard {
namespace {

TEST(ScreenImageWriterTest, HeaderAddressesTheColourDisplayMemory) {
  const std::string bytes = ScreenImageBytes(BlankPicture());
  ASSERT_EQ(bytes.size(), 16391u);
  EXPECT_EQ(bytes.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
}

struct PixelByte {
  int x;
  int y;
  int value;
  size_t offset;  // into the file, header included
  uint8_t byte;
  friend void PrintTo(const PixelByte& p, std::ostream* out) {
    *out << p.x << "," << p.y;
  }
};

class PixelPlacementTest : public ::testing::TestWithParam<PixelByte> {};

// Even rows fill the first 8 KB, odd rows the second; four pixels a byte,
// the leftmost in the top two bits.
TEST_P(PixelPlacementTest, LandsInItsByteAndBits) {
  const PixelByte& p = GetParam();
  IndexedImage picture = BlankPicture();
  picture.Set(p.x, p.y, p.value);
  const std::string bytes = ScreenImageBytes(picture);
  EXPECT_EQ(static_cast<uint8_t>(bytes[p.offset]), p.byte);
  int others = 0;
  for (size_t i = 7; i < bytes.size(); ++i) others += i != p.offset && bytes[i];
  EXPECT_EQ(others, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, PixelPlacementTest,
    ::testing::Values(
        PixelByte{0, 0, kBrown, 7, 0xC0}, PixelByte{1, 0, kGreen, 7, 0x10},
        PixelByte{3, 0, kRed, 7, 0x02}, PixelByte{4, 0, kGreen, 8, 0x40},
        PixelByte{0, 1, kRed, 7 + 8192, 0x80},
        PixelByte{0, 2, kGreen, 7 + 80, 0x40},
        PixelByte{319, 198, kBrown, 7 + 99 * 80 + 79, 0x03},
        PixelByte{319, 199, kGreen, 7 + 8192 + 99 * 80 + 79, 0x01}),
    [](const auto& info) {
      return "X" + std::to_string(info.param.x) + "Y" +
             std::to_string(info.param.y);
    });

// Read back through the display memory's own layout, the file's data shows
// the picture it was made from, pixel for pixel.
TEST(ScreenImageWriterTest, ShippedPictureLoadsBackIntoDisplayMemory) {
  const IndexedImage picture = RenderScene(testing::ShippedScene());
  const std::string bytes = ScreenImageBytes(picture);
  PictureMemory memory;
  for (size_t i = 7; i < bytes.size(); ++i) {
    memory.Store(i - 7, static_cast<uint8_t>(bytes[i]));
  }
  int differences = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      differences += memory.Pixel(x, y) != picture.At(x, y);
    }
  }
  EXPECT_EQ(differences, 0);
  // The bytes the display does not show stay 0.
  for (size_t hidden : {8000u, 8191u, 16192u, 16383u}) {
    EXPECT_EQ(memory.Byte(hidden), 0) << hidden;
  }
}

TEST(ScreenImageWriterTest, RefusesAPictureOfAnotherSize) {
  EXPECT_THROW(ScreenImageBytes(IndexedImage(80, 50)), FatalError);
}

}  // namespace
}  // namespace quirnaldo::orchard
