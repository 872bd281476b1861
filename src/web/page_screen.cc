#include "web/page_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "console/cp437.h"
#include "vt/pc_palette.h"
#include "vt/picture_output.h"

namespace quirnaldo {

PageCell PageCellOf(const Cell& cell, bool drawn) {
  // Code 0 shows as a blank, as on the PC.
  const char32_t glyph =
      cell.character == 0 ? U' ' : kCp437Glyphs[cell.character];
  return static_cast<PageCell>(glyph & 0xFFFF) |
         (static_cast<PageCell>(cell.attribute) << 16) |
         (drawn ? kCellDrawn : 0);
}

PageScreen::Cells PageCellsOf(const TextScreen& screen) {
  PageScreen::Cells cells{};
  const bool picture = screen.mode() == VideoMode::kPicture;
  for (int row = 0; row < TextScreen::kRows; ++row) {
    const Cell* line = &screen.cells()[row * TextScreen::kColumns];
    const int end = picture ? screen.RowTextEnd(row + 1) : TextScreen::kColumns;
    for (int column = 0; column < TextScreen::kColumns; ++column) {
      cells[row * TextScreen::kColumns + column] =
          PageCellOf(line[column], column < end);
    }
  }
  return cells;
}

PageCursor PageCursorOf(const TextScreen& screen) {
  if (!screen.cursor_visible() || screen.mode() == VideoMode::kPicture) {
    return {};
  }
  return {screen.cursor_row() - 1,
          std::min(screen.cursor_column(), TextScreen::kColumns) - 1, true};
}

void PageScreen::SetGeometry(const TerminalGeometry& geometry) {
  geometry_ = geometry;
  everything_ = true;
}

void PageScreen::Show(const TextScreen& screen) {
  const bool picture_mode = screen.mode() == VideoMode::kPicture;
  const Cells cells = PageCellsOf(screen);
  const PageCursor cursor = PageCursorOf(screen);
  if (picture_mode) {
    const PictureMemory& memory = screen.picture();
    const Picture picture{memory.bytes(), memory.background(),
                          memory.palette()};
    if (everything_ || !shown_picture_mode_ || picture != shown_picture_) {
      SendPicture(memory);
      shown_picture_ = picture;
      // Whatever was written over the old picture is written again.
      everything_ = true;
    }
  }
  if (!everything_ && picture_mode == shown_picture_mode_ &&
      cells == shown_cells_ && cursor == shown_cursor_) {
    return;
  }
  output_.ShowCells(cells, cursor, picture_mode);
  shown_cells_ = cells;
  shown_cursor_ = cursor;
  shown_picture_mode_ = picture_mode;
  everything_ = false;
}

// Placed as a terminal places a kitty image: the 4:3 picture as large as
// the whole screen allows, centred; the page scales the pixels up, each
// screen pixel showing the picture pixel under its centre.
void PageScreen::SendPicture(const PictureMemory& picture) {
  std::array<uint32_t, 4> colours{};
  for (int value = 0; value < 4; ++value) {
    const Rgb& rgb = kVgaPalette[picture.PcColor(value)];
    // Red, green, blue and opaque alpha in memory order.
    colours[value] =
        rgb.red | (rgb.green << 8) | (rgb.blue << 16) | 0xFF000000u;
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(PictureMemory::kWidth) *
                               PictureMemory::kHeight);
  for (int y = 0; y < PictureMemory::kHeight; ++y) {
    for (int x = 0; x < PictureMemory::kWidth; ++x) {
      pixels[static_cast<size_t>(y) * PictureMemory::kWidth + x] =
          colours[picture.Pixel(x, y)];
    }
  }
  output_.ShowPicture(FitPicture(GraphicsProtocol::kKitty, geometry_), pixels,
                      picture.PcColor(0));
}

}  // namespace quirnaldo
