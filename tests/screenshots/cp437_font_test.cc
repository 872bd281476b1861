#include "cp437_font.h"

#include <gtest/gtest.h>

#include "console/fatal_error.h"
#include "screenshots/font_fixture.h"

namespace quirnaldo::screenshots {
namespace {

using testing::FixtureGlyph;
using testing::Psf2Bytes;

// The font's glyphs stand in an order of their own: each PC code must find
// its glyph by the character it shows, not by its place.
Cp437Font FixtureFont() {
  return Cp437Font(PsfFont::Parse(Psf2Bytes(8, 2,
                                            {{{"#......."}, "\u00E9"},
                                             {{".#......"}, "\u2554"},
                                             {{}, " "},
                                             {{"...#...."}, "\u263A"}})));
}

TEST(Cp437FontTest, EachCodeShowsTheGlyphOfItsCharacter) {
  const Cp437Font font = FixtureFont();
  struct Case {
    uint8_t code;
    int inked_x;
  };
  // é is 0x82, ╔ 0xC9, ☺ 0x01.
  for (const Case& c : {Case{0x82, 0}, Case{0xC9, 1}, Case{0x01, 3}}) {
    ASSERT_TRUE(font.Has(c.code)) << int{c.code};
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(font.Ink(c.code, x, 0), x == c.inked_x) << int{c.code};
    }
  }
}

TEST(Cp437FontTest, CodeZeroShowsAsABlank) {
  const Cp437Font font = FixtureFont();
  ASSERT_TRUE(font.Has(0));
  for (int x = 0; x < 8; ++x) EXPECT_FALSE(font.Ink(0, x, 0));
}

TEST(Cp437FontTest, ACodeWhoseGlyphIsMissingIsAnError) {
  const Cp437Font font = FixtureFont();
  EXPECT_FALSE(font.Has('e'));
  EXPECT_THROW(font.Ink('e', 0, 0), FatalError);
}

}  // namespace
}  // namespace quirnaldo::screenshots
