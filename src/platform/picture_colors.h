// The PC's 16 colours as a terminal shows them: their exact VGA values for
// truecolor terminals, their places among the 16 ANSI colours otherwise.
#ifndef QUIRNALDO_PLATFORM_PICTURE_COLORS_H_
#define QUIRNALDO_PLATFORM_PICTURE_COLORS_H_

#include <array>
#include <cstdint>
#include <string>

namespace quirnaldo {

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// PC colours 0-15 on the VGA.
inline constexpr std::array<Rgb, 16> kVgaColors = {{
    {0x00, 0x00, 0x00},  // black
    {0x00, 0x00, 0xAA},  // blue
    {0x00, 0xAA, 0x00},  // green
    {0x00, 0xAA, 0xAA},  // cyan
    {0xAA, 0x00, 0x00},  // red
    {0xAA, 0x00, 0xAA},  // magenta
    {0xAA, 0x55, 0x00},  // brown
    {0xAA, 0xAA, 0xAA},  // light grey
    {0x55, 0x55, 0x55},  // dark grey
    {0x55, 0x55, 0xFF},  // light blue
    {0x55, 0xFF, 0x55},  // light green
    {0x55, 0xFF, 0xFF},  // light cyan
    {0xFF, 0x55, 0x55},  // light red
    {0xFF, 0x55, 0xFF},  // light magenta
    {0xFF, 0xFF, 0x55},  // yellow
    {0xFF, 0xFF, 0xFF},  // white
}};

// The ANSI colour (0-7) of PC colours 0-7 and of their bright forms 8-15:
// the PC counts blue, green, red as bits 0, 1, 2, ANSI the other way round.
inline constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The SGR parameters ("38;2;170;0;0", "31", "102"...) that select PC colour
// `pc` as the foreground or the background.
std::string ColorParameters(int pc, bool foreground, bool truecolor);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_PICTURE_COLORS_H_
