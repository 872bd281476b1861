// The error of the start-up picture drawn in block characters, as a
// terminal without graphics shows it, in every colour mode: the cells read
// back at 320 x 200 against the picture, as the mean squared error per
// RGB channel; before (the vote per half cell) and after (area-weighted
// quadrant blocks). In an 80x25 and an 80x24 terminal of 8x16 cells.
// Usage: picture_error PICTURE_FILE. One figure a line.
#include <cstdio>

#include "bench/picture_block_figures.h"
#include "console/fatal_error.h"

namespace quirnaldo {
namespace {

// The colour modes that show the picture, with the names their figures
// carry (black and white shows none).
struct NamedMode {
  ColourMode mode;
  const char* name;
};
constexpr NamedMode kModes[] = {
    {ColourMode::kTrueColour, "truecolour"},
    {ColourMode::kPalette256, "palette256"},
    {ColourMode::kAnsi16, "ansi16"},
};

void Measure(const PictureMemory& picture, const NamedMode& mode) {
  for (const TerminalGeometry geometry :
       {TerminalGeometry{80, 25, 8, 16}, TerminalGeometry{80, 24, 8, 16}}) {
    const double before = MeanSquaredError(
        picture, ShownPixels(VotedHalfBlocks(picture, geometry, mode.mode),
                             geometry, mode.mode));
    const double after = MeanSquaredError(
        picture, ShownPixels(PictureBlocks(picture, geometry, mode.mode),
                             geometry, mode.mode));
    std::printf("picture_error_before_%dx%d_%s: %.0f mse\n", geometry.columns,
                geometry.rows, mode.name, before);
    std::printf("picture_error_after_%dx%d_%s: %.0f mse\n", geometry.columns,
                geometry.rows, mode.name, after);
  }
}

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  using namespace quirnaldo;
  if (argc < 2) {
    std::fprintf(stderr, "usage: picture_error PICTURE_FILE\n");
    return 2;
  }
  try {
    const PictureMemory picture = LoadPicture(argv[1]);
    for (const NamedMode& mode : kModes) Measure(picture, mode);
  } catch (const FatalError& error) {
    std::fprintf(stderr, "picture_error: %s\n", error.what());
    return 1;
  }
  return 0;
}
