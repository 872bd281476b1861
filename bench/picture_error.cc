// The error of the start-up picture drawn in block characters, as a
// terminal without graphics shows it, in every colour mode: the cells read
// back at 320 x 200 against the picture, as the mean squared error per
// RGB channel; before (the vote per half cell) and after (area-weighted
// quadrant blocks). In an 80x25 and an 80x24 terminal of 8x16 cells.
// Usage: picture_error PICTURE_FILE. One figure a line.
#include <cstdio>

#include "bench/colour_modes.h"
#include "bench/picture_block_figures.h"

namespace {

const char* picture_path = nullptr;

void Measure(quirnaldo::ColourMode mode, const char* mode_name) {
  using namespace quirnaldo;
  if (mode == ColourMode::kMonochrome) return;  // no picture in black and white
  const PictureMemory picture = LoadPicture(picture_path);
  for (const TerminalGeometry geometry :
       {TerminalGeometry{80, 25, 8, 16}, TerminalGeometry{80, 24, 8, 16}}) {
    const double before = MeanSquaredError(
        picture,
        ShownPixels(VotedHalfBlocks(picture, geometry, mode), geometry, mode));
    const double after = MeanSquaredError(
        picture,
        ShownPixels(PictureBlocks(picture, geometry, mode), geometry, mode));
    std::printf("picture_error_before_%dx%d_%s: %.0f mse\n", geometry.columns,
                geometry.rows, mode_name, before);
    std::printf("picture_error_after_%dx%d_%s: %.0f mse\n", geometry.columns,
                geometry.rows, mode_name, after);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: picture_error PICTURE_FILE\n");
    return 2;
  }
  picture_path = argv[1];
  return quirnaldo::MeasureInEveryMode("picture_error", Measure);
}
