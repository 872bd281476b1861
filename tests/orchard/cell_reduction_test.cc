#include "cell_reduction.h"

#include <gtest/gtest.h>

#include <string>

#include "blank_picture.h"
#include "palette.h"
#include "shapes.h"

namespace quirnaldo::orchard {
namespace {

// One 4x4 block from a 16-character picture of its pixels.
IndexedImage Block(std::string_view pixels) {
  IndexedImage image(4, 4);
  for (int i = 0; i < 16; ++i) image.Set(i % 4, i / 4, pixels[i] - '0');
  return image;
}

TEST(CellReductionTest, EachBlockTakesItsMostFrequentColour) {
  struct Case {
    const char* pixels;
    int colour;
  };
  for (const Case c : {
           Case{"0000000000000000", kBlack},
           Case{"1111111111111110", kGreen},
           Case{"2200220022000000", kBlack},  // 10 black, 6 red
           Case{"2222222200000000", kRed},    // a tie with black: colour
           Case{"1111111122222222", kRed},    // a tie of two: the higher
           Case{"3300330011001100", kBlack},  // 8 black against 4 and 4
           Case{"1231123112310000", kGreen},
       }) {
    EXPECT_EQ(ReduceToCells(Block(c.pixels)).At(0, 0), c.colour) << c.pixels;
  }
}

TEST(CellReductionTest, ThePictureBecomesEightyByFifty) {
  IndexedImage picture = BlankPicture();
  FillRect(picture, 316, 196, 319, 199, kBrown);
  FillRect(picture, 4, 8, 7, 11, kGreen);
  const IndexedImage cells = ReduceToCells(picture);
  ASSERT_EQ(cells.width(), 80);
  ASSERT_EQ(cells.height(), 50);
  EXPECT_EQ(cells.At(79, 49), kBrown);
  EXPECT_EQ(cells.At(1, 2), kGreen);
  EXPECT_EQ(cells.At(0, 0), kBlack);
}

}  // namespace
}  // namespace quirnaldo::orchard
