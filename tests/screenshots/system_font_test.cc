// The console font the pictures are drawn with, where the machine has one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console_font_path.h"
#include "cp437_font.h"
#include "screen_raster.h"

namespace quirnaldo::screenshots {
namespace {

class SystemFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = FindConsoleFont();
    if (!path_) {
      GTEST_SKIP() << "no console font installed (Debian package "
                      "console-data)";
    }
  }

  std::optional<std::string> path_;
};

TEST_F(SystemFontTest, IsAnEightDotVgaFont) {
  const Cp437Font font(PsfFont::Load(*path_));
  EXPECT_EQ(font.width(), 8);
  EXPECT_EQ(font.height(), 16);
  EXPECT_EQ(CellWidth(font), 9);
}

// The screens use the frame lines, the shaded entry placeholders and the
// Italian accented letters; the first font on the list has all 256.
TEST_F(SystemFontTest, HasTheGlyphsTheScreensUse) {
  const Cp437Font font(PsfFont::Load(*path_));
  for (uint8_t code : {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xCC, 0xB9, 0xB0,
                       0x85, 0x8A, 0x82, 0x8D, 0x95, 0x97, 0xDB}) {
    EXPECT_TRUE(font.Has(code)) << int{code};
  }
  if (*path_ == kConsoleFontCandidates[0]) {
    for (int code = 0; code < 256; ++code) {
      EXPECT_TRUE(font.Has(static_cast<uint8_t>(code))) << code;
    }
  }
}

TEST_F(SystemFontTest, TheFullBlockIsAllInkAndTheSpaceNone) {
  const Cp437Font font(PsfFont::Load(*path_));
  for (int y = 0; y < font.height(); ++y) {
    for (int x = 0; x < font.width(); ++x) {
      EXPECT_TRUE(font.Ink(0xDB, x, y)) << x << "," << y;
      EXPECT_FALSE(font.Ink(' ', x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace quirnaldo::screenshots
