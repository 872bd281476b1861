// Shows the TextScreen in a terminal. Each frame sends only what changed
// since the last one: the cells that differ, in runs, with a cursor move or
// a colour change only where one is needed; the cursor, the bell and the
// picture mode as well.
#ifndef QUIRNALDO_VT_RENDERER_H_
#define QUIRNALDO_VT_RENDERER_H_

#include <array>
#include <cstdint>
#include <string>

#include "console/picture_memory.h"
#include "console/text_screen.h"
#include "vt/attribute_style.h"
#include "vt/frame_writer.h"
#include "vt/picture_output.h"
#include "vt/screen_placement.h"

namespace quirnaldo {

class Renderer {
 public:
  // `sixel_limit`: the largest sixel image the terminal shows.
  // `sets_cursor_shape`: the terminal's own cursor shape is known and given
  // back when the program ends, so the screen may show the PC's underline;
  // where it is not known the shape is left alone.
  Renderer(ColourMode colours, GraphicsProtocol graphics,
           PixelSize sixel_limit = kDefaultSixelLimit,
           bool sets_cursor_shape = true);

  // The terminal's size; the next frame redraws everything.
  void SetGeometry(const TerminalGeometry& geometry);
  // The terminal's contents are lost (it was suspended, or cleared by
  // someone else): the next frame redraws everything.
  void Invalidate() { shown_ = Shown::kNothing; }

  // The bytes that bring the terminal from the last frame to `screen`;
  // empty when nothing changed.
  std::string Frame(const TextScreen& screen);

  const TerminalGeometry& geometry() const { return geometry_; }
  // The terminal shows that it is too small instead of the screen.
  bool showing_too_small() const { return shown_ == Shown::kTooSmall; }

 private:
  enum class Shown { kNothing, kText, kPicture, kTooSmall };
  using Cells = std::array<Cell, TextScreen::kCells>;

  void DrawText(const TextScreen& screen, const ScreenPlacement& place);
  void DrawRow(const TextScreen& screen, const ScreenPlacement& place, int row,
               bool everything);
  void DrawPictureFrame(const TextScreen& screen, const ScreenPlacement& place);
  void DrawTooSmall();
  void ClearTerminal();
  void PlaceCursor(const TextScreen& screen, const ScreenPlacement& place);
  void HideCursor();
  bool SameCell(const Cell& shown, const Cell& now) const;
  size_t RunCost(const Cell* cells, int first, int end) const;
  bool PictureChanged(const TextScreen& screen) const;
  void RingBell(const TextScreen& screen);

  ColourMode colours_;
  GraphicsProtocol graphics_;
  PixelSize sixel_limit_;
  bool sets_cursor_shape_;
  TerminalGeometry geometry_;
  FrameWriter writer_;
  Shown shown_ = Shown::kNothing;
  Cells shown_cells_{};
  std::array<uint8_t, PictureMemory::kBytes> shown_picture_{};
  int shown_picture_background_ = -1;
  int shown_picture_palette_ = -1;
  bool cursor_shown_ = false;
  int shown_top_ = 0;
  uint64_t bells_rung_ = 0;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_RENDERER_H_
