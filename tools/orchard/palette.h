// The four pixel values of the picture in palette 0 on a black background:
// their names in the scene source and the colours they show.
#ifndef QUIRNALDO_TOOLS_ORCHARD_PALETTE_H_
#define QUIRNALDO_TOOLS_ORCHARD_PALETTE_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quirnaldo::orchard {

inline constexpr int kBlack = 0;
inline constexpr int kGreen = 1;
inline constexpr int kRed = 2;
inline constexpr int kBrown = 3;

struct PaletteEntry {
  std::string_view name;
  int value;
  uint32_t rgb;
};

// Indexed by pixel value.
inline constexpr std::array<PaletteEntry, 4> kPalette = {{
    {"black", kBlack, 0x000000},
    {"green", kGreen, 0x00AA00},
    {"red", kRed, 0xAA0000},
    {"brown", kBrown, 0xAA5500},
}};

// The pixel value a colour name stands for.
std::optional<int> PixelValueNamed(std::string_view name);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_PALETTE_H_
