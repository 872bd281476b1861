// The PC character set: every byte's glyph as a Unicode code point, and the
// way back from Unicode text to bytes.
#ifndef QUIRNALDO_CONSOLE_CP437_H_
#define QUIRNALDO_CONSOLE_CP437_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quirnaldo {

// The glyph each code shows on the PC display. Codes 0 and 32 both show as a
// blank; 1-31 and 127 are the graphic glyphs the display draws for them.
extern const std::array<char32_t, 256> kCp437Glyphs;

// The code whose glyph is `c`, if the character set has one. Code 0 is never
// returned (a blank maps to 32); U+00A0 maps to 255.
std::optional<uint8_t> Cp437FromUnicode(char32_t c);

// The UTF-8 bytes of one glyph.
std::string Utf8Encode(char32_t c);

// Decodes the one UTF-8 character at `pos` and moves `pos` past it; nullopt,
// with `pos` left where it is, when the bytes there are not UTF-8.
std::optional<char32_t> DecodeUtf8(std::string_view s, size_t& pos);

// Decodes UTF-8 text to CP437 bytes. Returns the byte offset of the first
// character that has no CP437 code or is not valid UTF-8, if any.
struct Cp437Conversion {
  std::string bytes;
  std::optional<size_t> bad_offset;
};
Cp437Conversion Cp437FromUtf8(std::string_view utf8);

// Encodes CP437 bytes as UTF-8, each byte as its glyph (0 as a blank).
std::string Utf8FromCp437(std::string_view cp437);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_CP437_H_
