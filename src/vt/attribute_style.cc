#include "vt/attribute_style.h"

#include "vt/pc_palette.h"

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

MonochromeLook MonochromeLookOf(uint8_t attribute) {
  return {Foreground(attribute) >= 8, Background(attribute) != 0};
}

void AppendColour(std::string& parameters, bool foreground, int pc_colour,
                  ColourMode mode) {
  if (!parameters.empty()) parameters += ';';
  parameters += ColourParameters(pc_colour, foreground, mode);
}

std::string MonochromeChange(std::optional<uint8_t> from, uint8_t to) {
  const MonochromeLook look = MonochromeLookOf(to);
  if (from && MonochromeLookOf(*from) == look) return "";
  std::string sequence = "\x1b[0";
  if (look.bold) sequence += ";1";
  if (look.reverse) sequence += ";7";
  return sequence + "m";
}

// Some terminals drop an SGR sequence of more than ten parameters whole.
constexpr int kMostSgrParameters = 10;

int ParameterCount(const std::string& parameters) {
  int count = 1;
  for (char c : parameters) count += c == ';';
  return count;
}

std::string ColourChange(ColourMode mode, std::optional<uint8_t> from,
                         uint8_t to) {
  std::string colours;
  if (!from || Foreground(*from) != Foreground(to)) {
    AppendColour(colours, true, Foreground(to), mode);
  }
  if (!from || Background(*from) != Background(to)) {
    AppendColour(colours, false, Background(to), mode);
  }
  if (colours.empty()) return "";
  if (from) return "\x1b[" + colours + "m";
  // From an unknown state every other attribute is reset as well, in a
  // sequence of its own when one would hold too many parameters.
  if (ParameterCount(colours) + 1 > kMostSgrParameters) {
    return "\x1b[0m\x1b[" + colours + "m";
  }
  return "\x1b[0;" + colours + "m";
}

}  // namespace

std::string StyleFromReset(ColourMode mode, uint8_t to) {
  // The reset look of black and white is that of light grey on black.
  if (mode == ColourMode::kMonochrome) return MonochromeChange(0x07, to);
  std::string colours;
  AppendColour(colours, true, Foreground(to), mode);
  AppendColour(colours, false, Background(to), mode);
  return "\x1b[" + colours + "m";
}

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
