// The start-up picture as block cells show it, measured: the error of the
// cells, read back at the picture's 320 x 200, against the picture; and,
// for comparison, the cells the program drew before area-weighted quadrant
// blocks (a vote per half cell, weighted by how rare each colour is).
#ifndef QUIRNALDO_BENCH_PICTURE_BLOCK_FIGURES_H_
#define QUIRNALDO_BENCH_PICTURE_BLOCK_FIGURES_H_

#include <string>

#include "console/picture_memory.h"
#include "vt/picture_blocks.h"

namespace quirnaldo {

// The picture file's data in a picture memory, palette 0 on black as the
// start-up picture shows it.
PictureMemory LoadPicture(const std::string& path);

// The half blocks of the earlier program: each half cell the colour with
// the most votes over the pixels it covers, a vote weighing 1 / (its
// colour's share of the picture).
BlockCells VotedHalfBlocks(const PictureMemory& picture,
                           const TerminalGeometry& geometry, ColourMode mode);

// The RGB colour each of the picture's pixels shows as, under the pixel's
// centre, in `cells` drawn in `mode`.
std::vector<Rgb> ShownPixels(const BlockCells& cells,
                             const TerminalGeometry& geometry, ColourMode mode);

// The mean squared error per colour channel (0-255 levels) of `shown`
// against the picture's own VGA colours.
double MeanSquaredError(const PictureMemory& picture,
                        const std::vector<Rgb>& shown);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BENCH_PICTURE_BLOCK_FIGURES_H_
