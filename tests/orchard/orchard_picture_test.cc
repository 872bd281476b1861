// The shipped picture: what data/frutteto.scene paints.
#include <gtest/gtest.h>

#include "cell_reduction.h"
#include "console/fatal_error.h"
#include "glyphs.h"
#include "icon.h"
#include "lettering.h"
#include "orchard_fixture.h"
#include "palette.h"
#include "png_writer.h"
#include "render_scene.h"
#include "screen_image_writer.h"

namespace quirnaldo::orchard {
namespace {

using testing::CountValue;
using testing::ShippedScene;

TEST(OrchardPictureTest, UsesAllFourColours) {
  const IndexedImage picture = RenderScene(ShippedScene());
  for (const PaletteEntry& entry : kPalette) {
    // Each colour covers a good part of the picture, not a stray pixel.
    EXPECT_GT(CountValue(picture, entry.value), 1000) << entry.name;
  }
}

// The icon is the picture's own pixels, and a part of it that shows the
// orchard: trees, road and sun, not sky alone.
TEST(OrchardPictureTest, IconIsTheRoadBetweenTheTrees) {
  const IndexedImage picture = RenderScene(ShippedScene());
  const IndexedImage icon = OrchardIcon(picture);
  ASSERT_EQ(icon.width(), kIconSize);
  ASSERT_EQ(icon.height(), kIconSize);
  const int left = (picture.width() - kIconSize) / 2;
  const int top = picture.height() - kIconSize;
  for (const auto& [x, y] :
       {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}, {64, 64}}) {
    EXPECT_EQ(icon.At(x, y), picture.At(left + x, top + y)) << x << "," << y;
  }
  for (const PaletteEntry& entry : kPalette) {
    EXPECT_GT(CountValue(icon, entry.value), 500) << entry.name;
  }
  EXPECT_THROW(OrchardIcon(IndexedImage(kIconSize - 1, kIconSize)), FatalError);
}

// The web page's smaller icon is cut by the same rule, narrower.
TEST(OrchardPictureTest, AppIconRestsOnTheBottomEdge) {
  const IndexedImage picture = RenderScene(ShippedScene());
  const IndexedImage icon = OrchardIcon(picture, 96);
  ASSERT_EQ(icon.width(), 96);
  ASSERT_EQ(icon.height(), 96);
  for (const auto& [x, y] : {std::pair{0, 0}, {95, 95}, {40, 20}}) {
    EXPECT_EQ(icon.At(x, y), picture.At(112 + x, 104 + y)) << x << "," << y;
  }
  EXPECT_THROW(OrchardIcon(picture, 201), FatalError);
}

TEST(OrchardPictureTest, PaintsTheSameBytesEveryTime) {
  const Scene scene = ShippedScene();
  const IndexedImage first = RenderScene(scene);
  EXPECT_EQ(ScreenImageBytes(RenderScene(scene)), ScreenImageBytes(first));
  EXPECT_EQ(EncodePng(RenderScene(scene), 2), EncodePng(first, 2));
}

// The README shows docs/images/frutteto.png; it must be what the scene
// paints now (remake it with the orchard_readme_image target).
TEST(OrchardPictureTest, ReadmeImageIsUpToDate) {
  const std::string committed =
      testing::ReadBytes(testing::SourcePath("docs/images/frutteto.png"));
  EXPECT_TRUE(committed == EncodePng(RenderScene(ShippedScene()), 2))
      << "docs/images/frutteto.png is stale: cmake --build build --target "
         "orchard_readme_image";
}

// On a terminal without graphics the picture shows as 80x50 cells of 4x4
// pixels: each title block must come out as one whole cell of the title's
// colour and each gap as a cell of sky, shadow and all, so the word reads
// there as plainly as a word in text mode.
TEST(OrchardPictureTest, TitleSurvivesTheTerminalReduction) {
  const Scene scene = ShippedScene();
  const IndexedImage cells = ReduceToCells(RenderScene(scene));
  int titles = 0;
  for (const Lettering& title : scene.letterings) {
    if (title.style != LetterStyle::kTitle) continue;
    ++titles;
    ASSERT_EQ(title.scale, kCellWidth);
    const int left = LetteringLeft(title);
    ASSERT_EQ(left % kCellWidth, 0);
    ASSERT_EQ(title.y % kCellHeight, 0);
    int wrong = 0;
    for (size_t i = 0; i < title.text.size(); ++i) {
      const uint8_t code = static_cast<uint8_t>(title.text[i]);
      for (int row = 0; row < kGlyphHeight; ++row) {
        // The gap column after each glyph as well as the glyph.
        for (int column = 0; column <= kGlyphWidth; ++column) {
          const int x = left / kCellWidth + static_cast<int>(i) * 6 + column;
          const int y = title.y / kCellHeight + row;
          const bool ink = column < kGlyphWidth &&
                           LetteringInk(LetterStyle::kTitle, code, column, row);
          wrong += cells.At(x, y) != (ink ? title.colour : scene.sky);
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "cells of the title out of place";
  }
  EXPECT_EQ(titles, 1);
}

// The title stands clear above the trees: nothing else is painted in the
// band of sky it occupies, so it never has to fight the orchard for
// legibility.
TEST(OrchardPictureTest, TitleAndSubtitleStandInOpenSky) {
  Scene scene = ShippedScene();
  scene.letterings.clear();
  const IndexedImage bare = RenderScene(scene);
  for (const Lettering& lettering : ShippedScene().letterings) {
    const int bottom = lettering.y + (kGlyphHeight + 1) * lettering.scale;
    for (int y = lettering.y; y < bottom; ++y) {
      for (int x = 0; x < bare.width(); ++x) {
        ASSERT_EQ(bare.At(x, y), scene.sky) << "at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace quirnaldo::orchard
