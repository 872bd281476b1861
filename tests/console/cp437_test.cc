/*
 * Checks the code page 437 table and the conversions built on it: single glyphs, the way back from
 * a glyph to its code, and whole strings to and from UTF-8.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

namespace quirnaldo {
namespace {

TEST(Cp437Test, KnownGlyphs) {
  struct Case {
    uint8_t code;
    char32_t glyph;
  };
  for (const Case& c :
       {Case{1, U'☺'},       Case{3, U'♥'},   Case{13, U'♪'},  Case{27, U'←'},
        Case{65, U'A'},      Case{127, U'⌂'}, Case{133, U'à'}, Case{138, U'è'},
        Case{130, U'é'},     Case{141, U'ì'}, Case{149, U'ò'}, Case{151, U'ù'},
        Case{176, U'░'},     Case{186, U'║'}, Case{201, U'╔'}, Case{205, U'═'},
        Case{219, U'█'},     Case{223, U'▀'}, Case{225, U'ß'}, Case{254, U'■'},
        Case{255, U'\u00A0'}}) {
    // The cast prints the code as a number; a uint8_t would be streamed as a character.
    EXPECT_EQ(kCp437Glyphs[c.code], c.glyph) << int(c.code);
  }
}

// The loop starts at 1 because code 0 is shown as a blank, just like code 32. The last check
// settles which of the two a blank converts to. Code 255 stays distinct because its glyph is the
// no-break space.
TEST(Cp437Test, EveryGlyphMapsBackToItsCode) {
  for (int code = 1; code < 256; ++code) {
    EXPECT_EQ(Cp437FromUnicode(kCp437Glyphs[code]), code) << code;
  }
  EXPECT_EQ(Cp437FromUnicode(U' '), 32);
}

TEST(Cp437Test, FromUtf8) {
  struct Case {
    std::string utf8;
    std::string want;
    std::optional<size_t> bad;
  };
  for (const Case& c : {
           Case{"Proprietà", "Propriet\x85", std::nullopt},
           Case{"E' così", "E' cos\x8D", std::nullopt},
           Case{"╔═╗", "\xC9\xCD\xBB", std::nullopt},
           Case{"ÈX", "", 0},            // no capital E grave
           Case{"ab€", "ab", 2},         // no euro sign
           Case{"a\xC3", "a", 1},        // cut sequence
           Case{"a\xC3\x28", "a", 1},    // bad continuation
           Case{"\xC0\xAF", "", 0},      // overlong
           Case{"\xED\xA0\x80", "", 0},  // surrogate
       }) {
    // bad_offset counts bytes up to the start of the first character that can't be converted, so
    // "ab€" gives 2. The bytes are compared only when the conversion succeeds.
    const Cp437Conversion got = Cp437FromUtf8(c.utf8);
    EXPECT_EQ(got.bad_offset, c.bad) << c.utf8;
    if (!c.bad) {
      EXPECT_EQ(got.bytes, c.want) << c.utf8;
    }
  }
}

TEST(Cp437Test, ToUtf8ShowsNulAsBlank) {
  // The explicit length keeps the leading NUL, which would otherwise end the string at once.
  EXPECT_EQ(Utf8FromCp437(std::string("\0a\x85\xB0", 4)), " aà░");
}

}  // namespace
}  // namespace quirnaldo
