/*
 * Looks up a font glyph for each of the 256 codes once, at construction, and then answers pixel
 * queries by code from that table.
 */
#include "cp437_font.h"

#include <utility>

#include "console/cp437.h"
#include "console/fatal_error.h"

namespace quirnaldo::screenshots {

Cp437Font::Cp437Font(PsfFont font) : font_(std::move(font)) {
  for (int code = 0; code < 256; ++code) {
    // Code 0 shows as a blank, like the space.
    const char32_t c = code == 0 ? U' ' : kCp437Glyphs[code];
    // A missing glyph is stored as nothing; the error waits until Ink is asked for that code.
    glyphs_[code] = font_.GlyphFor(c);
  }
}

bool Cp437Font::Ink(uint8_t code, int x, int y) const {
  if (!glyphs_[code]) {
    throw FatalError("The console font has no glyph for " +
                         Utf8FromCp437(std::string(1, static_cast<char>(code))),
                     {"SHOTS", 2, code});
  }
  return font_.Ink(*glyphs_[code], x, y);
}

}  // namespace quirnaldo::screenshots
