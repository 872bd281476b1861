#include "shapes.h"

#include <gtest/gtest.h>

#include "orchard_fixture.h"

namespace quirnaldo::orchard {
namespace {

using testing::CountValue;

// The first and last pixel of value `value` on row y, or -1, -1.
std::pair<int, int> RowExtent(const IndexedImage& image, int y, int value) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (image.At(x, y) != value) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last};
}

TEST(ShapesTest, DiscsAreRoundAndSymmetric) {
  struct Case {
    int r;
    int area;  // pixels of a disc with its edge eased by half a pixel
  };
  for (const Case c : {Case{0, 1}, Case{1, 9}, Case{2, 21}, Case{5, 97}}) {
    IndexedImage image(41, 41);
    FillDisc(image, 20, 20, c.r, 1);
    EXPECT_EQ(CountValue(image, 1), c.area) << "radius " << c.r;
    EXPECT_EQ(RowExtent(image, 20, 1), std::make_pair(20 - c.r, 20 + c.r));
    for (int y = 0; y < 41; ++y) {
      for (int x = 0; x < 41; ++x) {
        ASSERT_EQ(image.At(x, y), image.At(40 - x, y)) << x << "," << y;
        ASSERT_EQ(image.At(x, y), image.At(y, x)) << x << "," << y;
      }
    }
  }
}

TEST(ShapesTest, EllipseSpansItsHalfAxes) {
  IndexedImage image(60, 30);
  FillEllipse(image, 30, 15, 20, 4, 2);
  EXPECT_EQ(RowExtent(image, 15, 2), std::make_pair(10, 50));
  EXPECT_EQ(RowExtent(image, 10, 2), std::make_pair(-1, -1));
  EXPECT_NE(RowExtent(image, 11, 2).first, -1);
  EXPECT_EQ(RowExtent(image, 20, 2), std::make_pair(-1, -1));
}

TEST(ShapesTest, ShapesRunningOffTheEdgesAreClipped) {
  IndexedImage disc(10, 10);
  FillDisc(disc, -3, 12, 8, 3);
  EXPECT_EQ(disc.At(0, 9), 3);
  EXPECT_EQ(disc.At(9, 0), 0);

  IndexedImage rect(10, 10);
  FillRect(rect, -100, -100, 1000, 0, 1);
  EXPECT_EQ(CountValue(rect, 1), 10);
  EXPECT_EQ(RowExtent(rect, 0, 1), std::make_pair(0, 9));

  // Apex far above, base far wider than the image: it fills all of it.
  IndexedImage wedge(10, 10);
  FillWedge(wedge, 5, -50, 5, -10000, 10000, 2);
  EXPECT_EQ(CountValue(wedge, 2), 100);
}

// A band of ground 20 wide at the bottom edge, running to a vanishing point
// on row 100: it narrows steadily and vanishes at the apex.
TEST(ShapesTest, WedgeNarrowsTowardsItsApex) {
  IndexedImage image(320, 200);
  FillWedge(image, 160, 100, 200, 150, 170, 1);
  EXPECT_EQ(RowExtent(image, 199, 1), std::make_pair(150, 169));
  EXPECT_EQ(RowExtent(image, 150, 1), std::make_pair(155, 164));
  EXPECT_EQ(RowExtent(image, 99, 1), std::make_pair(-1, -1));
  int previous = 0;
  for (int y = 100; y < 200; ++y) {
    const auto [first, last] = RowExtent(image, y, 1);
    const int width = first < 0 ? 0 : last - first + 1;
    EXPECT_GE(width, previous) << "row " << y;
    previous = width;
  }
}

// Bands side by side share their edge: no pixel is missed or painted twice.
TEST(ShapesTest, AdjacentWedgesTile) {
  IndexedImage left(320, 200);
  IndexedImage right(320, 200);
  IndexedImage both(320, 200);
  FillWedge(left, 160, 80, 200, 40, 97, 1);
  FillWedge(right, 160, 80, 200, 97, 133, 1);
  FillWedge(both, 160, 80, 200, 40, 133, 1);
  int overlap = 0;
  int mismatch = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      overlap += left.At(x, y) && right.At(x, y);
      mismatch += (left.At(x, y) || right.At(x, y)) != (both.At(x, y) != 0);
    }
  }
  EXPECT_EQ(overlap, 0);
  EXPECT_EQ(mismatch, 0);
}

}  // namespace
}  // namespace quirnaldo::orchard
