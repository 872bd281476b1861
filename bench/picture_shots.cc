// Writes the start-up picture as an 80x25 terminal of 8x16 cells without
// graphics shows it, in 256 colours, into two PNG files: the half blocks
// of the earlier vote, and the quadrant blocks drawn now. Each cell is
// painted as its block character fills it. For the README's comparison.
// Usage: picture_shots PICTURE_FILE BEFORE_PNG AFTER_PNG
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "bench/picture_block_figures.h"
#include "console/fatal_error.h"
#include "indexed_png.h"
#include "vt/pc_palette.h"

namespace quirnaldo {
namespace {

constexpr TerminalGeometry kTerminal{80, 25, 8, 16};
constexpr ColourMode kMode = ColourMode::kPalette256;

struct Shot {
  IndexedImage image{kTerminal.columns * kTerminal.cell_width,
                     kTerminal.rows* kTerminal.cell_height};
  std::vector<Rgb> palette;
  std::map<int, uint8_t> index_of;  // 0xRRGGBB -> palette index

  uint8_t Index(const Rgb& rgb) {
    const int key = (rgb.red << 16) | (rgb.green << 8) | rgb.blue;
    const auto found = index_of.find(key);
    if (found != index_of.end()) return found->second;
    if (palette.size() == 256) {
      throw FatalError("more than 256 colours", {"BENCH", 3, 0});
    }
    palette.push_back(rgb);
    return index_of[key] = static_cast<uint8_t>(palette.size() - 1);
  }
};

void Paint(Shot& shot, int x, int y, int width, int height, uint8_t index) {
  for (int row = y; row < y + height; ++row) {
    shot.image.FillSpan(row, x, x + width - 1, index);
  }
}

std::string Png(const PictureMemory& picture, const BlockCells& cells) {
  Shot shot;
  // The clear: the whole terminal in the picture's background.
  const uint8_t background =
      shot.Index(Palette256Colour(kPalette256FromPc[picture.PcColor(0)]));
  Paint(shot, 0, 0, shot.image.width(), shot.image.height(), background);
  const int half_width = kTerminal.cell_width / 2;
  const int half_height = kTerminal.cell_height / 2;
  for (int row = 0; row < cells.rows; ++row) {
    for (int column = 0; column < cells.columns; ++column) {
      const BlockCell& cell =
          cells.cells[static_cast<size_t>(row) * cells.columns + column];
      const int x = (cells.first_column + column) * kTerminal.cell_width;
      const int y = (cells.first_row + row) * kTerminal.cell_height;
      for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const bool foreground = (cell.shape >> quadrant) & 1;
        Paint(shot, x + (quadrant % 2) * half_width,
              y + (quadrant / 2) * half_height, half_width, half_height,
              shot.Index(BlockRgb(
                  foreground ? cell.foreground : cell.background, kMode)));
      }
    }
  }
  return EncodeIndexedPng(shot.image, shot.palette, 8,
                          PngCompression::kCompressed);
}

void Write(const char* path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  if (!file)
    throw FatalError(std::string("cannot write ") + path, {"BENCH", 3, 1});
}

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  using namespace quirnaldo;
  if (argc < 4) {
    std::fprintf(stderr, "usage: picture_shots PICTURE_FILE BEFORE AFTER\n");
    return 2;
  }
  try {
    const PictureMemory picture = LoadPicture(argv[1]);
    Write(argv[2], Png(picture, VotedHalfBlocks(picture, kTerminal, kMode)));
    Write(argv[3], Png(picture, PictureBlocks(picture, kTerminal, kMode)));
  } catch (const FatalError& error) {
    std::fprintf(stderr, "picture_shots: %s\n", error.what());
    return 1;
  }
  return 0;
}
