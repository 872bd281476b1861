#include "tree_painter.h"

#include <gtest/gtest.h>

#include "blank_picture.h"
#include "orchard_fixture.h"
#include "palette.h"
#include "perspective.h"

namespace quirnaldo::orchard {
namespace {

using testing::CountValue;

constexpr Camera kCamera{100, 160};

TEST(PerspectiveTest, GroundRecedesToTheVanishingPoint) {
  struct Case {
    int world_x;
    int depth;
    ScreenPoint point;
  };
  for (const Case c : {
           Case{0, 100, {160, 200}},    // the bottom edge
           Case{-60, 100, {100, 200}},  // world lengths are pixels there
           Case{-60, 200, {130, 150}},  // half as far from the point
           Case{80, 400, {180, 125}},
           Case{80, 1000000, {160, 100}},  // far off: on the point
       }) {
    EXPECT_EQ(GroundPoint(kCamera, c.world_x, c.depth), c.point)
        << c.world_x << " at " << c.depth;
  }
  EXPECT_EQ(Foreshorten(36, 100), 36);
  EXPECT_EQ(Foreshorten(36, 300), 12);
  EXPECT_EQ(Foreshorten(-35, 200), -18);  // halves round away from zero
}

TreeRow Row() { return {0, 100, 50, 1, 40, 30, 10, 1}; }

// The bounding box of value `value`: {left, top, right, bottom}.
std::array<int, 4> Extent(const IndexedImage& image, int value) {
  std::array<int, 4> box{image.width(), image.height(), -1, -1};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.At(x, y) != value) continue;
      box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
             std::max(box[3], y)};
    }
  }
  return box;
}

TEST(TreePainterTest, TreeStandsOnItsGroundPointWithCrownTrunkAndFruit) {
  IndexedImage image = BlankPicture();
  PaintTree(image, kCamera, Row(), 200, 7);
  // At depth 200 the base is at (160, 150), the crown of radius 20 sits on
  // a 15-pixel trunk.
  EXPECT_EQ(image.At(160, 148), kBrown);  // trunk
  const int centre = image.At(160, 150 - 15 - 20);
  EXPECT_TRUE(centre == kGreen || centre == kRed) << centre;
  const auto crown = Extent(image, kGreen);
  EXPECT_NEAR((crown[0] + crown[2]) / 2.0, 160, 1);
  EXPECT_LT(crown[3], 150);  // the crown ends above the ground point
  const auto fruit = Extent(image, kRed);
  EXPECT_GE(fruit[0], crown[0]);
  EXPECT_LE(fruit[2], crown[2]);
  EXPECT_GE(fruit[1], crown[1]);
  EXPECT_LE(fruit[3], crown[3]);
  EXPECT_GT(CountValue(image, kRed), 10 * 5);  // ten fruit of radius 2
}

TEST(TreePainterTest, TreeTwiceAsFarIsHalfAsLarge) {
  IndexedImage near = BlankPicture();
  IndexedImage far = BlankPicture();
  PaintTree(near, kCamera, Row(), 120, 7);
  PaintTree(far, kCamera, Row(), 240, 7);
  const auto near_box = Extent(near, kGreen);
  const auto far_box = Extent(far, kGreen);
  const int near_width = near_box[2] - near_box[0];
  const int far_width = far_box[2] - far_box[0];
  EXPECT_NEAR(far_width * 2, near_width, near_width / 10);
  // Four times the leaves and fruit, give or take the outline.
  const int near_area = CountValue(near, kGreen) + CountValue(near, kRed);
  const int far_area = CountValue(far, kGreen) + CountValue(far, kRed);
  EXPECT_NEAR(static_cast<double>(near_area) / far_area, 4.0, 0.5);
  EXPECT_LT(far_box[3], GroundPoint(kCamera, 0, 240).y);
  // Trees taller than the eye is high: the farther crown sits higher.
  EXPECT_LT(far_box[1] + far_box[3], near_box[1] + near_box[3]);
}

TEST(FruitSpotsTest, SameSeedSameSpotsOtherSeedOtherSpots) {
  EXPECT_EQ(FruitSpots(12, 5), FruitSpots(12, 5));
  EXPECT_NE(FruitSpots(12, 5), FruitSpots(12, 6));
  EXPECT_TRUE(FruitSpots(0, 5).empty());
}

TEST(FruitSpotsTest, SpotsHangInsideTheCrownApart) {
  const std::vector<ScreenPoint> spots = FruitSpots(12, 3);
  ASSERT_EQ(spots.size(), 12u);
  for (size_t i = 0; i < spots.size(); ++i) {
    const ScreenPoint p = spots[i];
    EXPECT_LE(p.x * p.x + p.y * p.y, 760 * 760);
    for (size_t j = 0; j < i; ++j) {
      const int dx = p.x - spots[j].x;
      const int dy = p.y - spots[j].y;
      EXPECT_GE(dx * dx + dy * dy, 300 * 300) << i << " and " << j;
    }
  }
}

}  // namespace
}  // namespace quirnaldo::orchard
