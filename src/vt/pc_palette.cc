/*
 * Turns a PC colour number into what a terminal in a given mode is sent for it and into the RGB it
 * is taken to show, and matches free RGB values to palette entries. The two lookups by PC colour
 * switch on the mode and read the same tables, so a colour error measured on the RGB fits the
 * parameters sent. The nearest-entry search builds one cube and one grey candidate and compares
 * them through the index-to-RGB conversion. Nothing here keeps state.
 */
#include "vt/pc_palette.h"

#include <algorithm>
#include <cstdlib>

namespace quirnaldo {

namespace {

// The levels of the 6x6x6 cube, and the grey ramp's first level and step.
constexpr std::array<uint8_t, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
constexpr int kCubeFirst = 16;
constexpr int kGreyFirst = 232;
constexpr int kGreyStart = 8;
constexpr int kGreyStep = 10;

// Indexes the table unchecked; the caller has already masked `pc` to 0-15.
std::string TrueColourParameters(int pc, bool foreground) {
  const Rgb& rgb = kVgaPalette[pc];
  return std::string(foreground ? "38;2;" : "48;2;") + std::to_string(rgb.red) +
         ";" + std::to_string(rgb.green) + ";" + std::to_string(rgb.blue);
}

// 30-37 and 90-97 for the foreground, 40-47 and 100-107 for the background.
std::string AnsiParameters(int pc, bool foreground) {
  const int ansi = kAnsiFromPc[pc];
  // Bright numbers already start at 8, hence the 8 taken off: PC 12 is ANSI 9, giving 91 or 101.
  const int base =
      foreground ? (ansi < 8 ? 30 : 90 - 8) : (ansi < 8 ? 40 : 100 - 8);
  return std::to_string(base + ansi);
}

}  // namespace

Rgb Palette256Colour(int index) {
  if (index < kCubeFirst) return kXtermAnsiColours[index & 0x0F];
  if (index >= kGreyFirst) {
    const auto level =
        static_cast<uint8_t>(kGreyStart + kGreyStep * (index - kGreyFirst));
    return {level, level, level};
  }
  // Base-6 digits, red highest: 208 leaves 192, digits 5, 2, 0, so (255, 135, 0).
  const int cube = index - kCubeFirst;
  return {kCubeLevels[cube / 36], kCubeLevels[cube / 6 % 6],
          kCubeLevels[cube % 6]};
}

Rgb ShownColour(int pc, ColourMode mode) {
  // Keeps the table indexes within 0-15; 16 wraps to 0.
  pc &= 0x0F;
  switch (mode) {
    case ColourMode::kTrueColour:
      return kVgaPalette[pc];
    case ColourMode::kPalette256:
      return Palette256Colour(kPalette256FromPc[pc]);
    case ColourMode::kAnsi16:
    case ColourMode::kMonochrome:
      break;
  }
  return kXtermAnsiColours[kAnsiFromPc[pc]];
}

namespace {

int Squared(int a) { return a * a; }

int DistanceSquared(const Rgb& a, const Rgb& b) {
  return Squared(a.red - b.red) + Squared(a.green - b.green) +
         Squared(a.blue - b.blue);
}

// The cube level nearest to `level`.
int NearestCubeStep(int level) {
  int best = 0;
  for (int step = 1; step < static_cast<int>(kCubeLevels.size()); ++step) {
    // Strictly less, so a tie keeps the darker level: 115 gives 95, not 135.
    if (std::abs(kCubeLevels[step] - level) <
        std::abs(kCubeLevels[best] - level)) {
      best = step;
    }
  }
  return best;
}

}  // namespace

int NearestPalette256(const Rgb& rgb) {
  // The cube is a grid, so its nearest point is the nearest level of each
  // channel; the grey ramp's nearest is that of the mean.
  const int cube = kCubeFirst + 36 * NearestCubeStep(rgb.red) +
                   6 * NearestCubeStep(rgb.green) + NearestCubeStep(rgb.blue);
  const int mean = (rgb.red + rgb.green + rgb.blue) / 3;
  // Half a step is added to round to the nearest grey; the clamp holds near-white means at the
  // last entry, as 255 would give step 25.
  const int step =
      std::clamp((mean - kGreyStart + kGreyStep / 2) / kGreyStep, 0, 23);
  const int grey = kGreyFirst + step;
  // A tie goes to the cube. For (170, 170, 170), grey 248 has error 12 and cube entry 145 has 75,
  // so 248 wins.
  return DistanceSquared(Palette256Colour(grey), rgb) <
                 DistanceSquared(Palette256Colour(cube), rgb)
             ? grey
             : cube;
}

std::string ColourParameters(int pc, bool foreground, ColourMode mode) {
  pc &= 0x0F;
  switch (mode) {
    case ColourMode::kTrueColour:
      return TrueColourParameters(pc, foreground);
    case ColourMode::kPalette256:
      return (foreground ? "38;5;" : "48;5;") +
             std::to_string(kPalette256FromPc[pc]);
    case ColourMode::kAnsi16:
      return AnsiParameters(pc, foreground);
    case ColourMode::kMonochrome:
      break;
  }
  return foreground ? "39" : "49";
}

}  // namespace quirnaldo
