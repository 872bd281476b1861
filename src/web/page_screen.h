// Shows the TextScreen on the page's own 80x25 screen: each frame that
// changes something hands the page every cell (its glyph and attribute) and
// the cursor, and in picture mode the picture's pixels and where they go
// on the page's device pixels, as a terminal with pixel graphics places them.
#ifndef QUIRNALDO_WEB_PAGE_SCREEN_H_
#define QUIRNALDO_WEB_PAGE_SCREEN_H_

#include <array>
#include <cstdint>
#include <span>

#include "console/picture_memory.h"
#include "console/text_screen.h"
#include "vt/picture_output.h"
#include "vt/terminal_geometry.h"

namespace quirnaldo {

// One cell as the page takes it: the glyph's code point in the low 16 bits,
// the attribute byte above it, and kCellDrawn where the cell covers what
// is under it (every cell in text mode; in picture mode only the text
// written over the picture, each row up to its last character).
using PageCell = uint32_t;
inline constexpr PageCell kCellDrawn = PageCell{1} << 24;
PageCell PageCellOf(const Cell& cell, bool drawn);

struct PageCursor {
  int row = 0;  // 0-based
  int column = 0;
  bool visible = false;
  friend bool operator==(const PageCursor&, const PageCursor&) = default;
};

// Where the frames go: the browser's page (see page.h), or a test's.
class PageOutput {
 public:
  virtual ~PageOutput() = default;
  // Every cell and the cursor; in picture mode the drawn cells go over the
  // last picture shown.
  virtual void ShowCells(std::span<const PageCell> cells,
                         const PageCursor& cursor, bool picture_mode) = 0;
  // The picture's 320x200 pixels (red, green, blue, alpha in memory order),
  // the device pixels they are scaled to, the PC colour around them.
  virtual void ShowPicture(const PicturePlacement& place,
                           std::span<const uint32_t> pixels,
                           int background) = 0;
};

class PageScreen {
 public:
  using Cells = std::array<PageCell, TextScreen::kCells>;

  explicit PageScreen(PageOutput& output) : output_(output) {}

  // The page's size in cells and its cell in device pixels: the next frame
  // sends everything, the picture drawn for the new size.
  void SetGeometry(const TerminalGeometry& geometry);

  // Sends what the page shows of `screen` when it differs from the last.
  void Show(const TextScreen& screen);

 private:
  struct Picture {
    std::array<uint8_t, PictureMemory::kBytes> bytes{};
    int background = -1;
    int palette = -1;
    friend bool operator==(const Picture&, const Picture&) = default;
  };

  void SendPicture(const PictureMemory& picture);

  PageOutput& output_;
  TerminalGeometry geometry_;
  bool everything_ = true;
  Cells shown_cells_{};
  PageCursor shown_cursor_;
  bool shown_picture_mode_ = false;
  Picture shown_picture_;
};

// The cells of `screen` as the page takes them.
PageScreen::Cells PageCellsOf(const TextScreen& screen);

// Where the page shows the cursor of `screen`: hidden in picture mode, and
// on the last column when it stands past the end of the row.
PageCursor PageCursorOf(const TextScreen& screen);

}  // namespace quirnaldo

#endif  // QUIRNALDO_WEB_PAGE_SCREEN_H_
