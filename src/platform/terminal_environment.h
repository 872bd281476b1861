// What the environment says about the terminal, read once at start-up so
// that every decision made from it is a plain function of these values.
#ifndef QUIRNALDO_PLATFORM_TERMINAL_ENVIRONMENT_H_
#define QUIRNALDO_PLATFORM_TERMINAL_ENVIRONMENT_H_

#include <optional>
#include <string>

#include "console/text_screen.h"
#include "vt/attribute_style.h"

namespace quirnaldo {

struct TerminalEnvironment {
  std::optional<std::string> term;
  std::optional<std::string> colorterm;
  std::optional<std::string> no_color;
  std::optional<std::string> tmux;
  std::optional<std::string> sty;  // GNU screen's session
};

TerminalEnvironment ReadTerminalEnvironment();

// Monochrome when NO_COLOR is set and not empty, when there is no TERM or it
// is "dumb", or when the terminal's description gives fewer than 8 colours
// (`max_colors`: 0 when the description gives no count, nullopt when no
// description was found). Colour otherwise.
DisplayKind ChooseDisplayKind(const TerminalEnvironment& environment,
                              std::optional<int> max_colors);

// The screen cannot be shown: TERM is "dumb", or the terminal's description
// lacks `cursor_address` (`moves_cursor` false; nullopt when none was
// found, which is given the benefit of the doubt).
bool CannotPlaceCursor(const TerminalEnvironment& environment,
                       std::optional<bool> moves_cursor);

// COLORTERM says "truecolor" or "24bit".
bool HasTrueColour(const TerminalEnvironment& environment);

// The terminal has the 256-colour palette: its description says so
// (`max_colors` 256 or more), its name does (TERM=*-256color), or it is
// tmux, which maps those colours to whatever its own terminal has.
bool HasPalette256(const TerminalEnvironment& environment,
                   std::optional<int> max_colors);

// How a display of `kind` is shown: black and white on a monochrome one;
// 24-bit colours where COLORTERM offers them, except inside GNU screen,
// which drops them whatever the outer terminal set; the 256-colour palette
// where the terminal has it; the 16 colours else.
ColourMode ChooseColourMode(DisplayKind kind,
                            const TerminalEnvironment& environment,
                            std::optional<int> max_colors);

// Inside tmux or GNU screen, which pass no graphics through and may answer
// queries on the outer terminal's behalf.
bool InsideMultiplexer(const TerminalEnvironment& environment);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINAL_ENVIRONMENT_H_
