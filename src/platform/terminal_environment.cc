/*
 * Turns five environment variables and what the terminal's description says into choices of
 * display and colour. ReadTerminalEnvironment takes the copy that the other functions work from,
 * without touching the environment again. ChooseDisplayKind comes first, as ChooseColourMode needs
 * its result.
 */
#include "platform/terminal_environment.h"

#include <cstdlib>
#include <string_view>

namespace quirnaldo {

namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  // Unset stays distinct from set but empty.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool SetAndNotEmpty(const std::optional<std::string>& value) {
  return value && !value->empty();
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // Tested first: with a shorter text the subtraction would wrap and substr would throw.
  return text.size() >= suffix.size() &&
         text.substr(text.size() - suffix.size()) == suffix;
}

constexpr int kFewestColours = 8;
constexpr int kPaletteColours = 256;

}  // namespace

TerminalEnvironment ReadTerminalEnvironment() {
  // The order must follow the struct's fields; all share one type, so a swap would still compile.
  return {Variable("TERM"), Variable("COLORTERM"), Variable("NO_COLOR"),
          Variable("TMUX"), Variable("STY")};
}

DisplayKind ChooseDisplayKind(const TerminalEnvironment& environment,
                              std::optional<int> max_colors) {
  if (SetAndNotEmpty(environment.no_color)) return DisplayKind::kMonochrome;
  if (!SetAndNotEmpty(environment.term) || *environment.term == "dumb") {
    return DisplayKind::kMonochrome;
  }
  // Ahead of the count, so COLORTERM=truecolor gives colour even with `max_colors` 0.
  if (HasTrueColour(environment)) return DisplayKind::kColour;
  if (max_colors && *max_colors < kFewestColours) {
    return DisplayKind::kMonochrome;
  }
  return DisplayKind::kColour;
}

bool CannotPlaceCursor(const TerminalEnvironment& environment,
                       std::optional<bool> moves_cursor) {
  if (!environment.term) return false;
  // An empty optional does not equal false, so a missing description refuses nothing.
  return *environment.term == "dumb" || moves_cursor == false;
}

bool HasTrueColour(const TerminalEnvironment& environment) {
  return environment.colorterm && (*environment.colorterm == "truecolor" ||
                                   *environment.colorterm == "24bit");
}

bool HasPalette256(const TerminalEnvironment& environment,
                   std::optional<int> max_colors) {
  if (max_colors && *max_colors >= kPaletteColours) return true;
  // TMUX outweighs a low count: TERM=screen with 8 colours still gets the palette.
  if (SetAndNotEmpty(environment.tmux)) return true;
  return environment.term && EndsWith(*environment.term, "-256color");
}

ColourMode ChooseColourMode(DisplayKind kind,
                            const TerminalEnvironment& environment,
                            std::optional<int> max_colors) {
  if (kind == DisplayKind::kMonochrome) return ColourMode::kMonochrome;
  // With STY set, truecolor and TERM=screen-256color fall through to kPalette256.
  if (HasTrueColour(environment) && !SetAndNotEmpty(environment.sty)) {
    return ColourMode::kTrueColour;
  }
  return HasPalette256(environment, max_colors) ? ColourMode::kPalette256
                                                : ColourMode::kAnsi16;
}

bool InsideMultiplexer(const TerminalEnvironment& environment) {
  if (SetAndNotEmpty(environment.tmux) || SetAndNotEmpty(environment.sty)) {
    return true;
  }
  // The name still tells when the variables are lost, as over ssh; "screen-256color" matches too.
  return environment.term && (StartsWith(*environment.term, "screen") ||
                              StartsWith(*environment.term, "tmux"));
}

}  // namespace quirnaldo
