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

MonochromeLook MonochromeLookOf(uint8_t attribute) {
  return {Foreground(attribute) >= 8, Background(attribute) != 0};
}

void AppendParameter(std::string& parameters, int value) {
  if (!parameters.empty()) parameters += ';';
  parameters += std::to_string(value);
}

void AppendTrueColour(std::string& parameters, int selector, int pc_colour) {
  const Rgb& rgb = kVgaPalette[pc_colour];
  AppendParameter(parameters, selector);
  AppendParameter(parameters, 2);
  AppendParameter(parameters, rgb.red);
  AppendParameter(parameters, rgb.green);
  AppendParameter(parameters, rgb.blue);
}

// 30-37 and 90-97 for the foreground, 40-47 and 100-107 for the background.
void AppendAnsi(std::string& parameters, int normal_base, int bright_base,
                int pc_colour) {
  const int ansi = kAnsiFromPc[pc_colour];
  AppendParameter(parameters,
                  ansi < 8 ? normal_base + ansi : bright_base + ansi - 8);
}

std::string MonochromeChange(std::optional<uint8_t> from, uint8_t to) {
  const MonochromeLook look = MonochromeLookOf(to);
  if (from && MonochromeLookOf(*from) == look) return "";
  std::string sequence = "\x1b[0";
  if (look.bold) sequence += ";1";
  if (look.reverse) sequence += ";7";
  return sequence + "m";
}

std::string ColourChange(ColourMode mode, std::optional<uint8_t> from,
                         uint8_t to) {
  // From an unknown state every other attribute is reset as well.
  std::string parameters = from ? "" : "0";
  if (!from || Foreground(*from) != Foreground(to)) {
    if (mode == ColourMode::kTrueColour) {
      AppendTrueColour(parameters, 38, Foreground(to));
    } else {
      AppendAnsi(parameters, 30, 90, Foreground(to));
    }
  }
  if (!from || Background(*from) != Background(to)) {
    if (mode == ColourMode::kTrueColour) {
      AppendTrueColour(parameters, 48, Background(to));
    } else {
      AppendAnsi(parameters, 40, 100, Background(to));
    }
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
