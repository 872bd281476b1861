/*
 * Writes a PC colour as SGR parameters, in exact RGB or as an ANSI colour code.
 */
#include "platform/picture_colors.h"

namespace quirnaldo {

std::string ColorParameters(int pc, bool foreground, bool truecolor) {
  // Keeps the index within the 16 colours.
  pc &= 0x0F;
  if (truecolor) {
    const Rgb& rgb = kVgaColors[pc];
    return std::string(foreground ? "38;2;" : "48;2;") +
           std::to_string(rgb.red) + ";" + std::to_string(rgb.green) + ";" +
           std::to_string(rgb.blue);
  }
  const bool bright = pc >= 8;
  const int base = foreground ? (bright ? 90 : 30) : (bright ? 100 : 40);
  // Bright red, PC 12, as foreground: 90 + kPcToAnsi[4] = 91.
  return std::to_string(base + kPcToAnsi[pc & 7]);
}

}  // namespace quirnaldo
