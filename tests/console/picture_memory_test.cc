/*
 * Checks the 16384-byte graphics memory from both sides: which pixel a stored byte lights, and
 * which PC colour a pixel value from 0 to 3 shows. The layout tests use a bare PictureMemory,
 * where one byte holds four pixels of two bits. The colour tests reach the memory through
 * TextScreen and enter graphics mode before they set background and palette.
 */
#include "console/picture_memory.h"

#include <gtest/gtest.h>

#include "console/text_screen.h"

namespace quirnaldo {
namespace {

// Even rows start at byte 0 and odd rows at 8192, with 80 bytes to a row. The offset is y / 2 * 80
// + x / 4, plus 8192 for an odd y: pixel 319 of row 199 lies in byte 7920 + 79 + 8192 = 16191.
struct PixelCase {
  const char* name;
  size_t offset;  // the byte stored
  uint8_t byte;
  int x, y;  // a pixel it holds
  int want;
};

class PictureMemoryPixelTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PictureMemoryPixelTest, ReadsThePixelBackFromItsByte) {
  const PixelCase& c = GetParam();
  PictureMemory memory;
  memory.Store(c.offset, c.byte);
  EXPECT_EQ(memory.Pixel(c.x, c.y), c.want);
  // Its neighbours in the same byte are the byte's other bit pairs, and the
  // pixel one row down lives elsewhere.
  if (c.y + 1 < PictureMemory::kHeight) {
    // Row 199 skips this, as row 200 would lie outside the picture.
    EXPECT_EQ(memory.Pixel(c.x, c.y + 1), 0);
  }
}

// 0xE4 is 11 10 01 00: pixels 3, 2, 1, 0 from the left.
INSTANTIATE_TEST_SUITE_P(
    Layout, PictureMemoryPixelTest,
    ::testing::Values(PixelCase{"Row0Leftmost", 0, 0xE4, 0, 0, 3},
                      PixelCase{"Row0Second", 0, 0xE4, 1, 0, 2},
                      PixelCase{"Row0Third", 0, 0xE4, 2, 0, 1},
                      PixelCase{"Row0Fourth", 0, 0xE4, 3, 0, 0},
                      PixelCase{"Row0NextByte", 1, 0x40, 4, 0, 1},
                      PixelCase{"Row1FromTheOddHalf", 8192, 0x80, 0, 1, 2},
                      PixelCase{"Row2", 80, 0xC0, 0, 2, 3},
                      PixelCase{"Row3", 8192 + 80, 0x40, 0, 3, 1},
                      PixelCase{"Row198", 99 * 80, 0xC0, 0, 198, 3},
                      PixelCase{"Row199", 8192 + 99 * 80, 0xC0, 0, 199, 3},
                      PixelCase{"LastPixelOfRow0", 79, 0x02, 319, 0, 2},
                      PixelCase{"LastPixelOfRow199", 8192 + 99 * 80 + 79, 0x01,
                                319, 199, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureMemoryTest, HiddenBytesShowNowhere) {
  PictureMemory memory;
  // A half of 8192 bytes holds 100 rows of 80, so its last 192 bytes belong to no pixel. 0xFF
  // would turn four pixels to 3 wherever a wrong mapping let it through.
  for (size_t offset = 8000; offset < 8192; ++offset)
    memory.Store(offset, 0xFF);
  for (size_t offset = 16192; offset < 16384; ++offset) {
    memory.Store(offset, 0xFF);
  }
  for (int y = 0; y < PictureMemory::kHeight; ++y) {
    for (int x = 0; x < PictureMemory::kWidth; ++x) {
      ASSERT_EQ(memory.Pixel(x, y), 0) << x << "," << y;
    }
  }
}

TEST(PictureMemoryTest, StoreOutsideTheMemoryIsDropped) {
  PictureMemory memory;
  memory.Store(PictureMemory::kBytes, 0xFF);
  memory.Store(1 << 20, 0xFF);
  for (uint8_t byte : memory.bytes()) ASSERT_EQ(byte, 0);
}

struct PaletteCase {
  int background;
  int palette;
  int want[4];  // PC colours of pixel values 0-3
};

class GraphicsColorsTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(GraphicsColorsTest, ValuesShowTheirPaletteColours) {
  const PaletteCase& c = GetParam();
  TextScreen screen;
  screen.SetGraphicsMode();
  screen.SetGraphicsColors(c.background, c.palette);
  for (int value = 0; value < 4; ++value) {
    EXPECT_EQ(screen.picture().PcColor(value), c.want[value])
        << "value " << value;
  }
}

// Value 0 shows the background. Values 1 to 3 show twice the value, plus 1 for an odd palette:
// value 2 is 4 in palette 4 and 5 in palette 5.
INSTANTIATE_TEST_SUITE_P(
    Palettes, GraphicsColorsTest,
    ::testing::Values(
        // The start-up picture: black, green, red, brown.
        PaletteCase{0, 4, {0, 2, 4, 6}}, PaletteCase{0, 0, {0, 2, 4, 6}},
        // Odd palettes: cyan, magenta, light grey.
        PaletteCase{0, 1, {0, 3, 5, 7}}, PaletteCase{0, 5, {0, 3, 5, 7}},
        PaletteCase{1, 3, {1, 3, 5, 7}}, PaletteCase{14, 2, {14, 2, 4, 6}}),
    [](const auto& info) {
      return "Background" + std::to_string(info.param.background) + "Palette" +
             std::to_string(info.param.palette);
    });

TEST(PictureMemoryTest, GraphicsModeStartsClearInTheFirstPalette) {
  TextScreen screen;
  screen.SetGraphicsMode();
  // Without a reset, background 9 and palette 1 would come back as colours 9 and 3 for values 0
  // and 1, not the 0 and 2 expected below.
  screen.SetGraphicsColors(9, 1);
  screen.picture().Store(5, 0xFF);
  screen.SetTextMode();
  screen.SetGraphicsMode();
  EXPECT_EQ(screen.mode(), VideoMode::kPicture);
  EXPECT_EQ(screen.picture().Byte(5), 0);
  EXPECT_EQ(screen.picture().PcColor(0), 0);
  EXPECT_EQ(screen.picture().PcColor(1), 2);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

}  // namespace
}  // namespace quirnaldo
