// The four ways the renderer presents colour, each with the name its
// figures carry, and the main of a measurement taken in all four.
#ifndef QUIRNALDO_BENCH_COLOUR_MODES_H_
#define QUIRNALDO_BENCH_COLOUR_MODES_H_

#include <array>

#include "vt/attribute_style.h"

namespace quirnaldo {

struct NamedColourMode {
  ColourMode mode;
  const char* name;
};

inline constexpr std::array<NamedColourMode, 4> kColourModes = {{
    {ColourMode::kTrueColour, "truecolour"},
    {ColourMode::kPalette256, "palette256"},
    {ColourMode::kAnsi16, "ansi16"},
    {ColourMode::kMonochrome, "monochrome"},
}};

using Measurement = void (*)(ColourMode mode, const char* mode_name);

// Takes `measure` in every mode; a FatalError is reported under `program`'s
// name. The exit status for main: 0, or 1 after an error.
int MeasureInEveryMode(const char* program, Measurement measure);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BENCH_COLOUR_MODES_H_
