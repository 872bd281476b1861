/*
 * Shrinks a picture by counting the colours in each block and keeping the winner.
 */
#include "cell_reduction.h"

#include <array>

namespace quirnaldo::orchard {

namespace {

int BlockColour(const IndexedImage& picture, int cell_x, int cell_y) {
  std::array<int, 4> counts{};
  for (int dy = 0; dy < kCellHeight; ++dy) {
    for (int dx = 0; dx < kCellWidth; ++dx) {
      const int x = cell_x * kCellWidth + dx;
      const int y = cell_y * kCellHeight + dy;
      // Blocks at the right and bottom edges may reach past the picture. Pixel values must be 0 to
      // 3, the slots of `counts`.
      if (picture.Contains(x, y)) ++counts[picture.At(x, y)];
    }
  }
  int best = 0;
  for (int value = 1; value < 4; ++value) {
    // With counts 8, 8, 0, 0 the tie goes to 1.
    if (counts[value] >= counts[best]) best = value;
  }
  return best;
}

}  // namespace

IndexedImage ReduceToCells(const IndexedImage& picture) {
  // Rounded up: 321 pixels give 81 columns.
  const int columns = (picture.width() + kCellWidth - 1) / kCellWidth;
  const int rows = (picture.height() + kCellHeight - 1) / kCellHeight;
  IndexedImage cells(columns, rows);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x)
      cells.Set(x, y, BlockColour(picture, x, y));
  }
  return cells;
}

}  // namespace quirnaldo::orchard
