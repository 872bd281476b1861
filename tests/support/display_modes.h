// The display kind of the screen and the colour mode of the renderer, as
// the program pairs them: a colour screen in 24-bit, 256 or 16 colours, a
// monochrome screen in black and white. Tests that show a screen take their
// pair from here, never a screen of one kind with a renderer of another.
#ifndef QUIRNALDO_TESTS_SUPPORT_DISPLAY_MODES_H_
#define QUIRNALDO_TESTS_SUPPORT_DISPLAY_MODES_H_

#include "console/text_screen.h"
#include "vt/attribute_style.h"

namespace quirnaldo::testing {

struct DisplayMode {
  const char* name;
  DisplayKind kind;
  ColourMode colours;
};

inline constexpr DisplayMode kDisplayModes[] = {
    {"TrueColour", DisplayKind::kColour, ColourMode::kTrueColour},
    {"Palette256", DisplayKind::kColour, ColourMode::kPalette256},
    {"Ansi16", DisplayKind::kColour, ColourMode::kAnsi16},
    {"Monochrome", DisplayKind::kMonochrome, ColourMode::kMonochrome},
};

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_DISPLAY_MODES_H_
