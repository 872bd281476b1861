// The 256 glyphs of the PC character set, each found by its Unicode
// character in a console font.
#ifndef QUIRNALDO_TOOLS_SCREENSHOTS_CP437_FONT_H_
#define QUIRNALDO_TOOLS_SCREENSHOTS_CP437_FONT_H_

#include <array>
#include <cstdint>
#include <optional>

#include "psf_font.h"

namespace quirnaldo::screenshots {

class Cp437Font {
 public:
  explicit Cp437Font(PsfFont font);

  int width() const { return font_.width(); }
  int height() const { return font_.height(); }
  bool Has(uint8_t code) const { return glyphs_[code].has_value(); }
  // Whether pixel (x, y) of the glyph of `code` is set. A code whose glyph
  // the font lacks raises FatalError: a picture with a wrong character in
  // it would not be true.
  bool Ink(uint8_t code, int x, int y) const;

 private:
  PsfFont font_;
  std::array<std::optional<int>, 256> glyphs_;
};

}  // namespace quirnaldo::screenshots

#endif  // QUIRNALDO_TOOLS_SCREENSHOTS_CP437_FONT_H_
