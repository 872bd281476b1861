// The 16 PC text colours as a terminal shows them: the exact VGA colours for
// terminals with 24-bit colour, the nearest fixed entries of the 256-colour
// palette for terminals that have it, and the matching ANSI colour number for
// the others (the PC counts blue as bit 0, ANSI counts red as bit 0).
#ifndef QUIRNALDO_VT_PC_PALETTE_H_
#define QUIRNALDO_VT_PC_PALETTE_H_

#include <array>
#include <cstdint>
#include <string>

#include "vt/attribute_style.h"

namespace quirnaldo {

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The VGA text palette; colour 6 is brown, not dark yellow.
inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

// The ANSI colour (0-15) that shows each PC colour.
inline constexpr std::array<uint8_t, 16> kAnsiFromPc = {
    0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15,
};

// The 256-colour palette entry nearest to each VGA colour, among the
// 6x6x6 cube (16-231) and the grey ramp (232-255): entries 0-15 are the
// terminal's own 16 colours, which a user may have set to anything. Brown
// #AA5500 is 130, #AF5F00.
inline constexpr std::array<uint8_t, 16> kPalette256FromPc = {
    16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231,
};

// The 16 ANSI colours as xterm shows them by default (its XTerm-col.ad
// resources): a terminal's own 16 colours are unknown, and xterm's stand
// in for them. Its yellow, #CDCD00, is where PC brown goes.
inline constexpr std::array<Rgb, 16> kXtermAnsiColours = {{
    {0x00, 0x00, 0x00},
    {0xCD, 0x00, 0x00},
    {0x00, 0xCD, 0x00},
    {0xCD, 0xCD, 0x00},
    {0x00, 0x00, 0xEE},
    {0xCD, 0x00, 0xCD},
    {0x00, 0xCD, 0xCD},
    {0xE5, 0xE5, 0xE5},
    {0x7F, 0x7F, 0x7F},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x5C, 0x5C, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

// The colour entry `index` of the 256-colour palette as xterm defines it.
Rgb Palette256Colour(int index);

// The entry of the 256-colour palette's fixed part (16-255) nearest to
// `rgb`.
int NearestPalette256(const Rgb& rgb);

// The colour a terminal in `mode` shows for PC colour `pc`: the VGA colour
// in truecolour, its palette entry in 256 colours, xterm's colour for its
// ANSI number in 16 colours and in black and white.
Rgb ShownColour(int pc, ColourMode mode);

// The SGR parameters ("38;2;170;0;0", "38;5;130", "31", "102"...) that select
// PC colour `pc` as the foreground or the background in `mode`; in black and
// white, the terminal's own foreground or background.
std::string ColourParameters(int pc, bool foreground, ColourMode mode);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_PC_PALETTE_H_
