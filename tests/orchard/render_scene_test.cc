#include "render_scene.h"

#include <gtest/gtest.h>

#include "orchard_fixture.h"
#include "palette.h"
#include "scene_parser.h"

namespace quirnaldo::orchard {
namespace {

constexpr std::string_view kGround =
    "sky colour=black\n"
    "horizon y=100 vanish=160\n"
    "ground colour=brown\n";

TEST(RenderSceneTest, SkyAboveTheHorizonGroundBelow) {
  const IndexedImage picture = RenderScene(ParseScene(kGround));
  EXPECT_EQ(testing::CountValue(picture, kBlack), 320 * 100);
  EXPECT_EQ(testing::CountValue(picture, kBrown), 320 * 100);
}

// Strips cover furrows, so furrows show only between them.
TEST(RenderSceneTest, StripsLieOverFurrows) {
  const IndexedImage picture = RenderScene(
      ParseScene(std::string(kGround) +
                 "strip colour=green left=-20 right=20\n"
                 "furrows colour=black count=1 spacing=10 width=10\n"));
  EXPECT_EQ(picture.At(160, 199), kGreen);
  EXPECT_EQ(picture.At(130, 199), kBrown);
}

// The nearer of two trees covers the farther whatever order their rows
// come in, and the lettering lies over both.
TEST(RenderSceneTest, NearerTreesCoverFartherOnesAndLettersCoverAll) {
  const std::string rows[] = {
      "row x=0 depth=300 step=10 count=1 crown=30 trunk=20 fruit=0 seed=1\n",
      "row x=0 depth=150 step=10 count=1 crown=30 trunk=20 fruit=0 seed=1\n"};
  const std::string title = "title text=\"I\" x=150 y=130 scale=4 colour=red\n";
  const IndexedImage forward =
      RenderScene(ParseScene(std::string(kGround) + rows[0] + rows[1] + title));
  const IndexedImage backward =
      RenderScene(ParseScene(std::string(kGround) + rows[1] + rows[0] + title));
  EXPECT_EQ(forward, backward);
  // Wherever the near tree paints, the picture shows it, and the far tree
  // shows only round it.
  const IndexedImage bare = RenderScene(ParseScene(kGround));
  const IndexedImage far_only =
      RenderScene(ParseScene(std::string(kGround) + rows[0]));
  const IndexedImage near_only =
      RenderScene(ParseScene(std::string(kGround) + rows[1]));
  int hidden_near = 0;
  int far_showing = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (y >= 130 && y < 162 && x >= 150 && x < 170) continue;  // the "I"
      if (near_only.At(x, y) != bare.At(x, y)) {
        hidden_near += forward.At(x, y) != near_only.At(x, y);
      } else if (far_only.At(x, y) != bare.At(x, y)) {
        far_showing += forward.At(x, y) == far_only.At(x, y);
      }
    }
  }
  EXPECT_EQ(hidden_near, 0);
  EXPECT_GT(far_showing, 0);
  EXPECT_EQ(forward.At(158, 131), kRed);  // "I" row 0 block 2 over a crown
}

}  // namespace
}  // namespace quirnaldo::orchard
