#include "indexed_image.h"

#include <gtest/gtest.h>

#include "console/fatal_error.h"

namespace quirnaldo {
namespace {

TEST(IndexedImageTest, RefusesAnEmptySize) {
  EXPECT_THROW(IndexedImage(0, 5), FatalError);
  EXPECT_THROW(IndexedImage(5, -1), FatalError);
}

// Shapes run off the edges: what falls outside is dropped, the rest kept.
TEST(IndexedImageTest, SetAndFillSpanClipToTheImage) {
  IndexedImage image(4, 3);
  image.Set(-1, 0, 7);
  image.Set(4, 0, 7);
  image.Set(0, 3, 7);
  EXPECT_EQ(image, IndexedImage(4, 3));
  image.FillSpan(1, -5, 1, 3);
  image.FillSpan(2, 2, 9, 5);
  image.FillSpan(0, 3, 2, 9);  // first past last: nothing
  image.FillSpan(-1, 0, 3, 9);
  const int expected[3][4] = {{0, 0, 0, 0}, {3, 3, 0, 0}, {0, 0, 5, 5}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(image.At(x, y), expected[y][x]);
  }
}

}  // namespace
}  // namespace quirnaldo
