/*
 * Draws screens with RasterizeScreen and reads single pixels of the resulting image back as colour
 * numbers. The font is a small one built in memory with ink only at known places, so the expected
 * pixels can be worked out by hand. Text mode tests find their pixels through CellPixel, which
 * turns a cell and a place inside it into image coordinates; the picture mode test reads the image
 * directly.
 */
#include "screen_raster.h"

#include <gtest/gtest.h>

#include <utility>

#include "console/fatal_error.h"
#include "screenshots/font_fixture.h"

namespace quirnaldo::screenshots {
namespace {

using testing::FixtureGlyph;
using testing::Psf2Bytes;

constexpr int kCellWidth = 9;
constexpr int kCellHeight = 16;
constexpr uint8_t kLineRow = 8;

// A row of ink across the whole glyph, as box lines have.
FixtureGlyph LineGlyph(const char* utf8) {
  std::vector<std::string> rows(kLineRow);
  rows.push_back("########");
  return {rows, utf8};
}

// An 8x16 font: blank, "A" with ink only in two corners, and line glyphs
// just outside and inside the range whose ninth column repeats the eighth.
Cp437Font FixtureFont() {
  // Ink at (0, 0) and (7, 15) only, so a glyph mirrored left to right or top to bottom, or shifted
  // by a pixel, does not match.
  std::vector<std::string> corners(kCellHeight, "........");
  corners.front() = "#.......";
  corners.back() = ".......#";
  // The space covers the cells a test leaves unwritten: they are drawn too, and a character
  // without a glyph is an error.
  const std::vector<FixtureGlyph> glyphs = {
      {{}, " "},           {corners, "A"},
      LineGlyph("\u2510"),  // 0xBF
      LineGlyph("\u2514"),  // 0xC0
      LineGlyph("\u2500"),  // 0xC4
      LineGlyph("\u2580"),  // 0xDF
      LineGlyph("\u03B1"),  // 0xE0
  };
  return Cp437Font(PsfFont::Parse(Psf2Bytes(8, kCellHeight, glyphs)));
}

// The colour at pixel (x, y) of the cell at 1-based row and column.
uint8_t CellPixel(const IndexedImage& image, int row, int column, int x,
                  int y) {
  // Row 2, column 3, x 7, y 15 is image pixel (2 * 9 + 7, 1 * 16 + 15) = (25, 31).
  return image.At((column - 1) * kCellWidth + x, (row - 1) * kCellHeight + y);
}

TEST(ScreenRasterTest, TextModeIsEightyByTwentyFiveNineDotBoxes) {
  const Cp437Font font = FixtureFont();
  EXPECT_EQ(CellWidth(font), kCellWidth);
  const IndexedImage image = RasterizeScreen(TextScreen(), font);
  EXPECT_EQ(image.width(), 720);
  EXPECT_EQ(image.height(), 400);
}

TEST(ScreenRasterTest, AGlyphIsDrawnInItsCellInTheCellsColours) {
  TextScreen screen;
  screen.SetColors(14, 1);
  screen.MoveCursor(2, 3);
  screen.Write("A");
  const IndexedImage image = RasterizeScreen(screen, FixtureFont());
  struct Case {
    int x;
    int y;
    uint8_t colour;
  };
  // x = 8 is background even in row 15, beside the ink at (7, 15), because "A" lies outside the
  // codes whose ninth column is copied.
  for (const Case& c :
       {Case{0, 0, 14}, Case{7, 15, 14}, Case{1, 0, 1}, Case{0, 15, 1},
        Case{7, 0, 1}, Case{8, 0, 1}, Case{8, 15, 1}}) {
    EXPECT_EQ(CellPixel(image, 2, 3, c.x, c.y), c.colour) << c.x << "," << c.y;
  }
  // The neighbours keep the screen's first colours: grey on black.
  EXPECT_EQ(CellPixel(image, 2, 2, 8, 15), 0);
  EXPECT_EQ(CellPixel(image, 2, 4, 0, 0), 0);
  EXPECT_EQ(CellPixel(image, 1, 3, 0, 15), 0);
}

class NinthColumnTest
    : public ::testing::TestWithParam<std::pair<uint8_t, bool>> {};

TEST_P(NinthColumnTest, RepeatsTheEighthOnlyForLineGraphics) {
  const auto [code, repeated] = GetParam();
  TextScreen screen;
  screen.SetColors(15, 4);
  screen.Write(std::string(1, static_cast<char>(code)));
  const IndexedImage image = RasterizeScreen(screen, FixtureFont());
  EXPECT_EQ(CellPixel(image, 1, 1, 7, kLineRow), 15);
  EXPECT_EQ(CellPixel(image, 1, 1, 8, kLineRow), repeated ? 15 : 4);
  // One row lower the eighth column is blank, so the ninth must be blank for repeated codes too:
  // it is a copy, not a fill.
  EXPECT_EQ(CellPixel(image, 1, 1, 8, kLineRow + 1), 4);
}

INSTANTIATE_TEST_SUITE_P(Codes, NinthColumnTest,
                         ::testing::Values(std::pair{uint8_t{0xBF}, false},
                                           std::pair{uint8_t{0xC0}, true},
                                           std::pair{uint8_t{0xC4}, true},
                                           std::pair{uint8_t{0xDF}, true},
                                           std::pair{uint8_t{0xE0}, false}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so 0xBF becomes "CodeBF".
                           constexpr char kHex[] = "0123456789ABCDEF";
                           const uint8_t code = info.param.first;
                           return std::string("Code") + kHex[code >> 4] +
                                  kHex[code & 0x0F];
                         });

TEST(ScreenRasterTest, TheBlinkBitDoesNotBrightenTheBackground) {
  TextScreen screen;
  // 0x9E is the blink bit 0x80, background 1 and foreground 14; taking all four upper bits as the
  // background would give 9.
  screen.PaintAttribute(0, 0, 1, 1, 0x9E);
  const IndexedImage image = RasterizeScreen(screen, FixtureFont());
  EXPECT_EQ(CellPixel(image, 1, 1, 3, 3), 1);
}

TEST(ScreenRasterTest, AVisibleCursorUnderlinesItsCell) {
  TextScreen screen;
  screen.SetColors(15, 1);
  screen.ClearScreen();
  screen.MoveCursor(5, 10);
  const Cp437Font font = FixtureFont();
  EXPECT_EQ(CellPixel(RasterizeScreen(screen, font), 5, 10, 4, 13), 1);

  screen.SetCursorVisible(true);
  const IndexedImage image = RasterizeScreen(screen, font);
  // Running to kCellWidth takes in the ninth column as well; the cursor fills rows 13 and 14 in
  // the cell's foreground and leaves row 15 free.
  for (int x = 0; x < kCellWidth; ++x) {
    EXPECT_EQ(CellPixel(image, 5, 10, x, 12), 1) << x;
    EXPECT_EQ(CellPixel(image, 5, 10, x, 13), 15) << x;
    EXPECT_EQ(CellPixel(image, 5, 10, x, 14), 15) << x;
    EXPECT_EQ(CellPixel(image, 5, 10, x, 15), 1) << x;
  }
  EXPECT_EQ(CellPixel(image, 5, 11, 0, 13), 1);
  EXPECT_EQ(CellPixel(image, 6, 10, 0, 13), 1);
}

TEST(ScreenRasterTest, ACharacterTheFontLacksIsAnError) {
  TextScreen screen;
  screen.Write("B");
  EXPECT_THROW(RasterizeScreen(screen, FixtureFont()), FatalError);
}

TEST(ScreenRasterTest, PictureModeDoublesEachPixelInItsPaletteColour) {
  TextScreen screen;
  screen.SetGraphicsMode();
  screen.SetGraphicsColors(1, 0);
  screen.picture().SetPixel(10, 5, 2);
  const IndexedImage image = RasterizeScreen(screen, FixtureFont());
  ASSERT_EQ(image.width(), 640);
  ASSERT_EQ(image.height(), 400);
  const uint8_t red = static_cast<uint8_t>(screen.picture().PcColor(2));
  const uint8_t background = static_cast<uint8_t>(screen.picture().PcColor(0));
  // If both entries were the same colour, the checks below would pass without the pixel being
  // drawn.
  ASSERT_NE(red, background);
  for (auto [x, y] : {std::pair{20, 10}, {21, 10}, {20, 11}, {21, 11}}) {
    EXPECT_EQ(image.At(x, y), red) << x << "," << y;
  }
  // Pixel (10, 5) becomes the block of x 20 to 21 and y 10 to 11; these four points touch it from
  // each side.
  for (auto [x, y] : {std::pair{19, 10}, {22, 10}, {20, 9}, {20, 12}}) {
    EXPECT_EQ(image.At(x, y), background) << x << "," << y;
  }
}

}  // namespace
}  // namespace quirnaldo::screenshots
