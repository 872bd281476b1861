// The lettering's one alphabet: 5x8 glyphs, capitals and figures standing on
// row 6, small letters' tails in row 7. The title draws them enlarged, the
// subtitle one to one in 8x8 cells.
#ifndef QUIRNALDO_TOOLS_ORCHARD_GLYPHS_H_
#define QUIRNALDO_TOOLS_ORCHARD_GLYPHS_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace quirnaldo::orchard {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 8;

struct Glyph {
  char32_t code;
  // '#' ink, '.' none.
  std::array<std::string_view, kGlyphHeight> rows;

  bool Ink(int column, int row) const { return rows[row][column] == '#'; }
};

// The glyph of CP437 character `code`, or nullptr when the alphabet lacks it.
const Glyph* GlyphFor(uint8_t code);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_GLYPHS_H_
