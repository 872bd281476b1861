#include "vt/pc_palette.h"

namespace quirnaldo {

std::string ColourParameters(int pc, bool foreground, bool truecolour) {
  pc &= 0x0F;
  if (truecolour) {
    const Rgb& rgb = kVgaPalette[pc];
    return std::string(foreground ? "38;2;" : "48;2;") +
           std::to_string(rgb.red) + ";" + std::to_string(rgb.green) + ";" +
           std::to_string(rgb.blue);
  }
  // 30-37 and 90-97 for the foreground, 40-47 and 100-107 for the background.
  const int ansi = kAnsiFromPc[pc];
  const int base =
      foreground ? (ansi < 8 ? 30 : 90 - 8) : (ansi < 8 ? 40 : 100 - 8);
  return std::to_string(base + ansi);
}

}  // namespace quirnaldo
