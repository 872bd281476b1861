// The bytes of a frame, with the fewest escape sequences: the terminal's
// cursor position and colours are tracked from frame to frame, so a cursor
// move or a colour change is sent only when it is needed.
#ifndef QUIRNALDO_VT_FRAME_WRITER_H_
#define QUIRNALDO_VT_FRAME_WRITER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vt/attribute_style.h"

namespace quirnaldo {

// The UTF-8 glyph that shows a CP437 code: codes 0 and 32 are blanks, and
// no code gives a control character.
std::string_view CellGlyph(uint8_t code);

class FrameWriter {
 public:
  explicit FrameWriter(ColourMode mode) : mode_(mode) {}

  // The terminal's width: a glyph in its last column leaves the cursor in a
  // place that differs between terminals.
  void SetTerminalColumns(int columns) { terminal_columns_ = columns; }
  // Nothing is known any more of the cursor position or the colours.
  void Forget();

  // 0-based terminal row and column.
  void MoveTo(int row, int column);
  // The bytes of a move `cells` columns to the right on the same row, as
  // MoveTo sends it.
  static size_t SkipCost(int cells);
  void SetStyle(uint8_t attribute);
  // One cell's glyph at the cursor, in the current style.
  void Put(uint8_t code);
  // Back to the terminal's own colours.
  void ResetStyle();
  // An escape sequence (or the bell) that neither moves the cursor nor
  // changes the colours.
  void Control(std::string_view sequence) { out_ += sequence; }
  // Output that leaves the cursor and the colours unknown.
  void Opaque(std::string_view bytes);

  std::string Take();
  size_t size() const { return out_.size(); }

 private:
  std::string MoveSequence(int row, int column) const;

  ColourMode mode_;
  std::string out_;
  int terminal_columns_ = 80;
  int row_ = -1;  // -1: unknown
  int column_ = -1;
  std::optional<uint8_t> style_;
  bool style_reset_ = false;  // the terminal's own colours, just reset
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_FRAME_WRITER_H_
