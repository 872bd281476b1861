// The 16 PC text colours as a terminal shows them: the exact VGA colours for
// terminals with 24-bit colour, and the matching ANSI colour number for the
// others (the PC counts blue as bit 0, ANSI counts red as bit 0).
#ifndef QUIRNALDO_VT_PC_PALETTE_H_
#define QUIRNALDO_VT_PC_PALETTE_H_

#include <array>
#include <cstdint>
#include <string>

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

// The SGR parameters ("38;2;170;0;0", "31", "102"...) that select PC colour
// `pc` as the foreground or the background.
std::string ColourParameters(int pc, bool foreground, bool truecolour);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_PC_PALETTE_H_
