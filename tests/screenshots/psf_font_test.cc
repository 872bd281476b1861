/*
 * Feeds PsfFont with fonts built in memory and checks what it reads back: size, glyph count, the
 * character table behind GlyphFor and single pixels through Ink. Fonts of both PSF versions go
 * through Parse, and damaged input must end in FatalError. Load must give the same answers for a
 * plain and a gzipped copy of one font.
 */
#include "psf_font.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "console/fatal_error.h"
#include "screenshots/font_fixture.h"
#include "support/picture_fixture.h"

namespace quirnaldo::screenshots {
namespace {

using testing::FixtureGlyph;
using testing::Psf1Bytes;
using testing::Psf2Bytes;

// Ten pixels wide, so each row takes two bytes: the corners are in
// different bytes.
const std::vector<FixtureGlyph> kWideGlyphs = {
    {{}, " "},
    {{"#........#", "..........", ".#........"}, "A\u2554"},
    // é, and a sequence (e + combining acute) that must not claim "e".
    {{"....#....."},
     "\u00E9\xFE"
     "e\u0301"},
};

TEST(PsfFontTest, ReadsAVersionTwoFontAndItsUtf8Table) {
  const PsfFont font = PsfFont::Parse(Psf2Bytes(10, 3, kWideGlyphs));
  EXPECT_EQ(font.width(), 10);
  EXPECT_EQ(font.height(), 3);
  EXPECT_EQ(font.glyph_count(), 3);
  EXPECT_EQ(font.GlyphFor(U' '), 0);
  EXPECT_EQ(font.GlyphFor(U'A'), 1);
  EXPECT_EQ(font.GlyphFor(U'\u2554'), 1);
  EXPECT_EQ(font.GlyphFor(U'\u00E9'), 2);
  EXPECT_EQ(font.GlyphFor(U'e'), std::nullopt);
  EXPECT_EQ(font.GlyphFor(U'\u0301'), std::nullopt);
}

// Each row takes (10 + 7) / 8 = 2 bytes with the leftmost pixel in the highest bit, so x = 9 is
// bit 0x80 >> 1 = 0x40 of the second byte. Checking x = 8 as well catches a bit order or a byte
// step that is off by one.
TEST(PsfFontTest, InkFollowsTheBitsAcrossTheBytesOfARow) {
  const PsfFont font = PsfFont::Parse(Psf2Bytes(10, 3, kWideGlyphs));
  struct Case {
    int x;
    int y;
    bool ink;
  };
  for (const Case& c : {Case{0, 0, true}, Case{9, 0, true}, Case{8, 0, false},
                        Case{1, 0, false}, Case{1, 2, true}, Case{0, 2, false},
                        Case{5, 1, false}}) {
    EXPECT_EQ(font.Ink(1, c.x, c.y), c.ink) << c.x << "," << c.y;
  }
  EXPECT_TRUE(font.Ink(2, 4, 0));
  EXPECT_FALSE(font.Ink(0, 4, 0));
}

TEST(PsfFontTest, ReadsAVersionOneFontAndItsWordTable) {
  // The empty table strings play no part here: Psf1Bytes takes the characters from its third
  // argument.
  const FixtureGlyph corner{{"########", "#......."}, {}};
  const FixtureGlyph dot{{"", "...#...."}, {}};
  const PsfFont font = PsfFont::Parse(
      Psf1Bytes(2, {{65, dot}, {201, corner}},
                {{32, {0x0020}},
                 {65, {0x0041}},
                 // The sequence after 0xFFFE names a composed character only.
                 {200, {0x2554, 0xFFFE, 0x0041, 0x0301}},
                 {201, {0x2554, 0x00E9}}}));
  EXPECT_EQ(font.width(), 8);
  EXPECT_EQ(font.height(), 2);
  EXPECT_EQ(font.glyph_count(), 256);
  EXPECT_EQ(font.GlyphFor(U'A'), 65);
  // Listed under two glyphs: the first one shows it.
  EXPECT_EQ(font.GlyphFor(U'\u2554'), 200);
  EXPECT_EQ(font.GlyphFor(U'\u00E9'), 201);
  EXPECT_EQ(font.GlyphFor(U'\u0301'), std::nullopt);
  EXPECT_TRUE(font.Ink(65, 3, 1));
  EXPECT_FALSE(font.Ink(65, 3, 0));
  EXPECT_TRUE(font.Ink(201, 7, 0));
  EXPECT_FALSE(font.Ink(201, 7, 1));
}

// Glyph 300 exists only in the 512-glyph mode, and an index squeezed into one byte would come back
// as 300 - 256 = 44.
TEST(PsfFontTest, AVersionOneFontOf512GlyphsMapsTheUpperHalf) {
  const PsfFont font = PsfFont::Parse(
      Psf1Bytes(1, {{300, {{"#"}, {}}}}, {{300, {0x03A9}}}, true));
  EXPECT_EQ(font.glyph_count(), 512);
  EXPECT_EQ(font.GlyphFor(U'\u03A9'), 300);
  EXPECT_TRUE(font.Ink(300, 0, 0));
}

// Works on its own copy, so the caller's string stays whole for the next row; offset must lie
// inside it.
std::string WithByte(std::string bytes, size_t offset, char value) {
  bytes[offset] = value;
  return bytes;
}

TEST(PsfFontTest, RefusesFilesThatAreNoUsableFont) {
  const std::string good = Psf2Bytes(10, 3, kWideGlyphs);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The offsets count into the 32-byte version 2 header, whose numbers are little-endian: 20 is
  // the glyph size, here 3 * 2 = 6, and 28 the width. 0x7F at 9, the second byte of the header
  // size, turns 32 into 0x7F20, far past the end.
  const Case cases[] = {
      {"empty", ""},
      {"not a font", "GIF89a and more bytes than any header needs......"},
      {"version 1 header only", "\x36\x04\x02\x10"},
      {"version 2 header cut", good.substr(0, 20)},
      {"glyphs cut short", good.substr(0, 32 + 5)},
      {"no Unicode table", Psf2Bytes(10, 3, kWideGlyphs, false)},
      {"width 0", WithByte(good, 28, 0)},
      {"glyph size not rows x height", WithByte(good, 20, 7)},
      {"header size past the end", WithByte(good, 9, '\x7F')},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(PsfFont::Parse(c.bytes), FatalError) << c.what;
  }
}

TEST(PsfFontTest, LoadsCompressedAndPlainFiles) {
  const testing::TempFolder folder;
  const std::string bytes = Psf2Bytes(10, 3, kWideGlyphs);
  const std::string plain = folder.Write("plain.psf", bytes).string();
  const std::string packed = (folder.path() / "packed.psf.gz").string();
  gzFile out = gzopen(packed.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(gzwrite(out, bytes.data(), static_cast<unsigned>(bytes.size())),
            static_cast<int>(bytes.size()));
  // Closing writes out what zlib still buffers, so the packed file is complete only after this.
  ASSERT_EQ(gzclose(out), Z_OK);

  for (const std::string& path : {plain, packed}) {
    const PsfFont font = PsfFont::Load(path);
    EXPECT_EQ(font.GlyphFor(U'\u2554'), 1) << path;
    EXPECT_TRUE(font.Ink(1, 9, 0)) << path;
  }
  EXPECT_THROW(PsfFont::Load((folder.path() / "missing.psf").string()),
               FatalError);
}

}  // namespace
}  // namespace quirnaldo::screenshots
