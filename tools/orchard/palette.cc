/*
 * Looks a colour name up in kPalette by exact match, with nullopt for an unknown one.
 */
#include "palette.h"

namespace quirnaldo::orchard {

std::optional<int> PixelValueNamed(std::string_view name) {
  for (const PaletteEntry& entry : kPalette) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace quirnaldo::orchard
