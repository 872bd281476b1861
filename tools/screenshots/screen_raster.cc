/*
 * Turns a screen into an image of PC colour numbers. RasterizeScreen chooses by video mode: a
 * picture is enlarged pixel by pixel, while text is drawn cell by cell, DrawCell asking CellInk
 * and UnderCursor about the dots. CellWidth sets both the image's width and each cell's position,
 * so the cells fill the image exactly. Rows and columns of text count from 1, pixels from 0.
 */
#include "screen_raster.h"

#include <cstdint>

namespace quirnaldo::screenshots {

namespace {

constexpr int kVgaFontWidth = 8;
// The line-drawing characters, whose ninth column repeats the eighth so
// that horizontal lines join from cell to cell.
constexpr uint8_t kFirstLineGraphic = 0xC0;
constexpr uint8_t kLastLineGraphic = 0xDF;
// The text-mode cursor: an underline two scan lines high, the VGA's own
// lines 13 and 14 of a 16-line box.
constexpr int kCursorLines = 2;
constexpr int kCursorGapBelow = 1;

bool CellInk(const Cp437Font& font, uint8_t code, int x, int y) {
  if (x < font.width()) return font.Ink(code, x, y);
  // Reached only in the ninth column of an eight-dot font. Code 0xC4 repeats column 7 here, while
  // a letter gets background, which keeps letters apart.
  const bool line_graphic =
      code >= kFirstLineGraphic && code <= kLastLineGraphic;
  return line_graphic && font.Ink(code, font.width() - 1, y);
}

bool UnderCursor(const TextScreen& screen, int row, int column, int y,
                 int height) {
  const int first_line = height - kCursorGapBelow - kCursorLines;
  return screen.cursor_visible() && screen.cursor_row() == row &&
         screen.cursor_column() == column && y >= first_line &&
         y < first_line + kCursorLines;
}

void DrawCell(const TextScreen& screen, const Cp437Font& font, int row,
              int column, IndexedImage& image) {
  const Cell& cell = screen.At(row, column);
  // Attribute 0x1E gives foreground 14 on background 1.
  const uint8_t foreground = cell.attribute & 0x0F;
  // Bit 7 is blinking, which no screen uses: the background is bits 4-6.
  const uint8_t background = (cell.attribute >> 4) & 0x07;
  const int width = CellWidth(font);
  // With nine-dot cells, column 80 starts at 711 and ends at 719, the last pixel of a 720-dot row.
  const int left = (column - 1) * width;
  const int top = (row - 1) * font.height();
  for (int y = 0; y < font.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      const bool ink = CellInk(font, cell.character, x, y) ||
                       UnderCursor(screen, row, column, y, font.height());
      image.Set(left + x, top + y, ink ? foreground : background);
    }
  }
}

IndexedImage RasterizeText(const TextScreen& screen, const Cp437Font& font) {
  IndexedImage image(TextScreen::kColumns * CellWidth(font),
                     TextScreen::kRows * font.height());
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      DrawCell(screen, font, row, column, image);
    }
  }
  return image;
}

IndexedImage RasterizePicture(const PictureMemory& picture) {
  IndexedImage image(PictureMemory::kWidth * kPictureScale,
                     PictureMemory::kHeight * kPictureScale);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Dividing by the scale makes blocks of 2 by 2: image x 4 and 5 both read picture x 2.
      const int value = picture.Pixel(x / kPictureScale, y / kPictureScale);
      image.Set(x, y, static_cast<uint8_t>(picture.PcColor(value)));
    }
  }
  return image;
}

}  // namespace

int CellWidth(const Cp437Font& font) {
  return font.width() == kVgaFontWidth ? kVgaFontWidth + 1 : font.width();
}

IndexedImage RasterizeScreen(const TextScreen& screen, const Cp437Font& font) {
  if (screen.mode() == VideoMode::kPicture) {
    return RasterizePicture(screen.picture());
  }
  return RasterizeText(screen, font);
}

}  // namespace quirnaldo::screenshots
