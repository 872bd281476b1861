#include "vt/picture_sixel.h"

#include <cmath>
#include <vector>

#include "vt/pc_palette.h"
#include "vt/picture_fit.h"

namespace quirnaldo {

namespace {

constexpr int kBandRows = 6;
constexpr int kValues = 4;
constexpr char kEmptySixel = '?';  // 63: no pixel of the column set
// Runs this long or longer are written as "!<count><sixel>".
constexpr int kShortestRun = 4;

int Percent(uint8_t level) {
  return static_cast<int>(std::lround(level * 100.0 / 255.0));
}

void AppendRegisters(std::string& out, const PictureMemory& picture) {
  for (int value = 0; value < kValues; ++value) {
    const Rgb& rgb = kVgaPalette[picture.PcColor(value)];
    // Appended piece by piece: a literal put before a temporary string
    // trips g++ 12's -Wrestrict at -O3 (GCC bug 105651).
    out += '#';
    out += std::to_string(value);
    out += ";2";
    for (const uint8_t level : {rgb.red, rgb.green, rgb.blue}) {
      out += ';';
      out += std::to_string(Percent(level));
    }
  }
}

void AppendRuns(std::string& out, const std::string& sixels) {
  for (size_t i = 0; i < sixels.size();) {
    size_t end = i;
    while (end < sixels.size() && sixels[end] == sixels[i]) ++end;
    const size_t run = end - i;
    if (run >= kShortestRun) {
      out += '!';  // piece by piece, as in AppendRegisters
      out += std::to_string(run);
      out += sixels[i];
    } else {
      out.append(run, sixels[i]);
    }
    i = end;
  }
}

// One band: for each value present, its sixels, the passes joined by "$"
// (back to the band's start).
void AppendBand(std::string& out, const std::vector<uint8_t>& pixels, int width,
                int height, int top) {
  bool first_pass = true;
  for (int value = 0; value < kValues; ++value) {
    std::string sixels(static_cast<size_t>(width), kEmptySixel);
    size_t used = 0;
    for (int x = 0; x < width; ++x) {
      int bits = 0;
      for (int r = 0; r < kBandRows && top + r < height; ++r) {
        if (pixels[static_cast<size_t>(top + r) * width + x] == value) {
          bits |= 1 << r;
        }
      }
      if (bits == 0) continue;
      sixels[x] = static_cast<char>(kEmptySixel + bits);
      used = static_cast<size_t>(x) + 1;
    }
    if (used == 0) continue;
    sixels.resize(used);
    if (!first_pass) out += '$';
    out += '#';
    out += std::to_string(value);
    AppendRuns(out, sixels);
    first_pass = false;
  }
}

}  // namespace

std::string SixelPicture(const PictureMemory& picture,
                         const TerminalGeometry& geometry, ColourMode colours,
                         PixelSize limit) {
  std::string out = "\x1b[0m\x1b[" +
                    ColourParameters(picture.PcColor(0), false, colours) +
                    "m\x1b[2J";
  const PictureBox box = BoxFor(GraphicsProtocol::kSixel, geometry, limit);
  if (box.width > 0) {
    const std::vector<uint8_t> pixels = BoxPixels(picture, box);
    out += "\x1b[" + std::to_string(box.row + 1) + ";" +
           std::to_string(box.column + 1) + "H";
    // Square pixels, painted ones only (every pixel is painted).
    out += "\x1bP0;1;0q\"1;1;" + std::to_string(box.width) + ";" +
           std::to_string(box.height);
    AppendRegisters(out, picture);
    for (int top = 0; top < box.height; top += kBandRows) {
      if (top > 0) out += '-';
      AppendBand(out, pixels, box.width, box.height, top);
    }
    out += "\x1b\\";
  }
  out += "\x1b[0m";
  return out;
}

}  // namespace quirnaldo
