// How a PC attribute byte (background x 16 + foreground) shows in a
// terminal: exact VGA colours, the nearest of the 256-colour palette, the
// 16 ANSI colours, or black and white.
// Every SGR sequence made here holds ten parameters at most: some terminals
// drop a longer one whole.
#ifndef QUIRNALDO_VT_ATTRIBUTE_STYLE_H_
#define QUIRNALDO_VT_ATTRIBUTE_STYLE_H_

#include <cstdint>
#include <optional>
#include <string>

namespace quirnaldo {

enum class ColourMode {
  kTrueColour,  // 24-bit colour: the VGA palette itself
  kPalette256,  // the nearest entries of the 256-colour palette
  kAnsi16,      // the 16 ANSI colours in the PC's order
  kMonochrome,  // a coloured background in reverse video, bright in bold
};

// True when the two attributes look the same in `mode`.
bool SameLook(ColourMode mode, uint8_t a, uint8_t b);

// The SGR sequence that changes the terminal's colours from `from` (nothing
// known: the terminal's defaults or anything) to `to`. Empty when nothing
// needs to change.
std::string StyleChange(ColourMode mode, std::optional<uint8_t> from,
                        uint8_t to);

// The SGR sequence that changes the terminal's colours from its defaults,
// just after a reset, to `to`.
std::string StyleFromReset(ColourMode mode, uint8_t to);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_ATTRIBUTE_STYLE_H_
