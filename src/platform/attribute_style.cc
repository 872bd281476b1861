/*
 * Builds the escape sequence that takes the terminal from one attribute byte to the next, the
 * foreground in its low four bits and the background in its high four. StyleChange chooses the
 * monochrome or the colour path by mode; for a known previous attribute both return nothing when
 * the look stays the same. SameLook makes the same comparison without building a sequence.
 */
#include "platform/attribute_style.h"

#include "platform/pc_palette.h"

namespace quirnaldo {

namespace {

int Foreground(uint8_t attribute) { return attribute & 0x0F; }
int Background(uint8_t attribute) { return attribute >> 4; }

struct MonochromeLook {
  bool bold;
  bool reverse;
  friend bool operator==(const MonochromeLook&,
                         const MonochromeLook&) = default;
};

// Foregrounds 8-15 become bold and a non-zero background becomes reverse, so 0x1F is both and 0x07
// neither; attributes that differ only in hue look alike.
MonochromeLook MonochromeLookOf(uint8_t attribute) {
  return {Foreground(attribute) >= 8, Background(attribute) != 0};
}

void AppendColour(std::string& parameters, bool foreground, int pc_colour,
                  bool truecolour) {
  if (!parameters.empty()) parameters += ';';
  parameters += ColourParameters(pc_colour, foreground, truecolour);
}

std::string MonochromeChange(std::optional<uint8_t> from, uint8_t to) {
  const MonochromeLook look = MonochromeLookOf(to);
  if (from && MonochromeLookOf(*from) == look) return "";
  // Each change starts from a reset, because only the styles that are on get added: 0x0F to 0x70
  // gives "0;7", which also ends the bold.
  std::string sequence = "\x1b[0";
  if (look.bold) sequence += ";1";
  if (look.reverse) sequence += ";7";
  return sequence + "m";
}

std::string ColourChange(ColourMode mode, std::optional<uint8_t> from,
                         uint8_t to) {
  // From an unknown state every other attribute is reset as well.
  std::string parameters = from ? "" : "0";
  const bool truecolour = mode == ColourMode::kTrueColour;
  // Only the half that differs is sent: 0x1F to 0x1E leaves the background alone.
  if (!from || Foreground(*from) != Foreground(to)) {
    AppendColour(parameters, true, Foreground(to), truecolour);
  }
  if (!from || Background(*from) != Background(to)) {
    AppendColour(parameters, false, Background(to), truecolour);
  }
  if (parameters.empty()) return "";
  return "\x1b[" + parameters + "m";
}

}  // namespace

bool SameLook(ColourMode mode, uint8_t a, uint8_t b) {
  if (mode == ColourMode::kMonochrome) {
    return MonochromeLookOf(a) == MonochromeLookOf(b);
  }
  return a == b;
}

std::string StyleChange(ColourMode mode, std::optional<uint8_t> from,
                        uint8_t to) {
  if (mode == ColourMode::kMonochrome) return MonochromeChange(from, to);
  return ColourChange(mode, from, to);
}

}  // namespace quirnaldo
