#include "lettering.h"

#include <gtest/gtest.h>

#include <string>

#include "glyphs.h"
#include "orchard_fixture.h"
#include "palette.h"

namespace quirnaldo::orchard {
namespace {

Lettering Line(LetterStyle style, std::string text, int scale) {
  return {style, std::move(text), std::nullopt, 10, scale, kRed, std::nullopt,
          0};
}

// The inked columns of row `row` of a glyph as the style draws it.
std::string InkRow(LetterStyle style, char c, int row) {
  std::string ink;
  for (int column = 0; column <= kGlyphWidth; ++column) {
    ink +=
        LetteringInk(style, static_cast<uint8_t>(c), column, row) ? '#' : '.';
  }
  return ink;
}

TEST(LetteringTest, WidthRunsFromFirstInkToLastInk) {
  // Title glyphs are 5 blocks with 1 between; subtitle cells are 8 pixels,
  // the last inking 6 of them.
  EXPECT_EQ(LetteringWidth(Line(LetterStyle::kTitle, "QUIRNALDO", 4)),
            (8 * 6 + 5) * 4);
  EXPECT_EQ(LetteringWidth(Line(LetterStyle::kTitle, "A", 3)), 15);
  EXPECT_EQ(LetteringWidth(Line(LetterStyle::kSubtitle, "Frutta", 1)),
            5 * 8 + 6);
  EXPECT_EQ(LetteringWidth(Line(LetterStyle::kSubtitle, "ab", 2)), 28);
}

TEST(LetteringTest, CentredTitleKeepsToTheCellGrid) {
  // (320 - 212) / 2 = 54, down to the cell grid: 52.
  EXPECT_EQ(LetteringLeft(Line(LetterStyle::kTitle, "QUIRNALDO", 4)), 52);
  // A subtitle is centred to the pixel: (320 - 238) / 2.
  EXPECT_EQ(LetteringLeft(Line(LetterStyle::kSubtitle,
                               "La frutta per la nostra salute", 1)),
            41);
  Lettering placed = Line(LetterStyle::kTitle, "Q", 4);
  placed.x = 7;
  EXPECT_EQ(LetteringLeft(placed), 7);
}

TEST(LetteringTest, SubtitleDoublesUprightStrokesButKeepsGapsOpen) {
  // "l" row 3: one stem, doubled.
  EXPECT_EQ(InkRow(LetterStyle::kTitle, 'l', 3), "..#...");
  EXPECT_EQ(InkRow(LetterStyle::kSubtitle, 'l', 3), "..##..");
  // "m" row 4: three stems one gap apart stay three.
  EXPECT_EQ(InkRow(LetterStyle::kTitle, 'm', 4), "#.#.#.");
  EXPECT_EQ(InkRow(LetterStyle::kSubtitle, 'm', 4), "#.#.##");
  // "n" row 4: two stems three apart, both doubled.
  EXPECT_EQ(InkRow(LetterStyle::kSubtitle, 'n', 4), "##..##");
}

TEST(LetteringTest, ShadowLiesBehindTheLettersOffsetDownRight) {
  IndexedImage image(40, 40);
  Lettering title = Line(LetterStyle::kTitle, "I", 2);
  title.x = 4;
  title.y = 4;
  title.shadow = kBrown;
  title.offset = 1;
  PaintLettering(image, title);
  // "I" row 0 is ".###.": blocks 1-3 at x 6-11, rows 4-5.
  EXPECT_EQ(image.At(6, 4), kRed);
  EXPECT_EQ(image.At(11, 5), kRed);
  EXPECT_EQ(image.At(5, 4), kBlack);
  // The shadow shows where the letter is not: one pixel right and below.
  EXPECT_EQ(image.At(12, 5), kBrown);
  EXPECT_EQ(image.At(12, 4), kBlack);
  EXPECT_EQ(image.At(7, 18), kBrown);  // under the last row (rows 16-17)
  EXPECT_EQ(testing::CountValue(image, kGreen), 0);
}

TEST(LetteringTest, GlyphsFollowEachOtherAtTheirAdvance) {
  IndexedImage image(60, 20);
  Lettering line = Line(LetterStyle::kSubtitle, "ll", 1);
  line.x = 0;
  line.y = 0;
  PaintLettering(image, line);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 8; ++x) {
      ASSERT_EQ(image.At(x, y), image.At(x + 8, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(testing::CountValue(image, kRed) % 2, 0);
  EXPECT_GT(testing::CountValue(image, kRed), 0);
}

TEST(GlyphsTest, CoverTheTextsOfThePicture) {
  const std::string needed =
      "QUIRNALDO La frutta per la nostra salute ABCDEFGHIJKLMNOPQRSTUVWXYZ "
      "abcdefghijklmnopqrstuvwxyz 0123456789 !?.,:-'()";
  for (char c : needed) {
    EXPECT_NE(GlyphFor(static_cast<uint8_t>(c)), nullptr) << c;
  }
  // Italian accented small letters, by their CP437 codes.
  for (uint8_t code : {0x85, 0x8A, 0x82, 0x8D, 0x95, 0x97}) {
    EXPECT_NE(GlyphFor(code), nullptr) << int{code};
  }
  EXPECT_EQ(GlyphFor(0xE1), nullptr);  // no sharp s
}

}  // namespace
}  // namespace quirnaldo::orchard
