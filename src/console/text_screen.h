// The PC colour text display: 25 rows of 80 cells, each a CP437 character and
// an attribute byte, a cursor that writes advance, rows 1-24 that scroll and
// row 25 that never does. Plain data: the terminal layer shows it.
#ifndef QUIRNALDO_CONSOLE_TEXT_SCREEN_H_
#define QUIRNALDO_CONSOLE_TEXT_SCREEN_H_

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "console/picture_memory.h"

namespace quirnaldo {

enum class DisplayKind { kColour, kMonochrome };
enum class VideoMode { kText, kPicture };

// The colours a pair of SetColors takes on a display of `kind`: a
// monochrome display has no background colours, so every pair but the
// reverse-video ones (light grey behind black or dark grey) is on black.
// The one rule for the display kind: what is drawn in these colours, and
// what the bar gives back when it leaves, never passes another.
struct DisplayColours {
  int foreground;
  int background;
};
constexpr DisplayColours ColoursOn(DisplayKind kind, int foreground,
                                   int background) {
  foreground &= 0x0F;
  background &= 0x07;
  const bool reverse_video =
      background == 7 && (foreground == 0 || foreground == 8);
  if (kind == DisplayKind::kMonochrome && !reverse_video) background = 0;
  return {foreground, background};
}

struct Cell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Codes 0 and 32 both show as a blank.
constexpr bool IsBlankCode(uint8_t code) { return code == 0 || code == ' '; }

// An item of WriteUsing: an integer for "##", a text for "&".
using UsingItem = std::variant<long long, std::string_view>;

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kCells = kRows * kColumns;
  static constexpr int kScrollRows = 24;

  explicit TextScreen(DisplayKind kind = DisplayKind::kColour);

  // 80x25 text mode; nothing changes when the display is in it already.
  void SetTextMode();
  // The picture mode: every pixel 0, colours reset, cursor to row 1, column 1.
  void SetGraphicsMode();
  // The picture's colours: what pixel value 0 shows, and the palette (even:
  // green, red, brown; odd: cyan, magenta, light grey) of values 1-3.
  void SetGraphicsColors(int background, int palette) {
    picture_.SetColors(background, palette);
  }
  void ClearScreen();
  void SetColors(int foreground, int background);
  void MoveCursor(int row, int column);
  void SetCursorVisible(bool visible);
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  void WriteUsing(std::string_view pattern, std::span<const UsingItem> items);
  void WriteUsing(std::string_view pattern,
                  std::initializer_list<UsingItem> items) {
    WriteUsing(pattern,
               std::span<const UsingItem>(items.begin(), items.size()));
  }
  // 0-based column and row. Cells outside the screen are left alone.
  void PaintAttribute(int column, int row, int width, int height,
                      int attribute);
  void Panel(int top, int bottom);

  // The fatal-error report writes characters without touching the cells'
  // colours, and its line break on the last row scrolls all 25 rows.
  void WriteReport(std::string_view text);
  void ReportLineBreak();

  // Observers; rows and columns 1-based.
  const Cell& At(int row, int column) const {
    return cells_[(row - 1) * kColumns + (column - 1)];
  }
  const std::array<Cell, kCells>& cells() const { return cells_; }
  // The 80 character bytes of a row.
  std::string RowText(int row) const;
  // How many of a row's cells come before its trailing blanks: over the
  // picture, the cells after them leave the picture showing.
  int RowTextEnd(int row) const;
  int cursor_row() const { return cursor_row_; }
  // 1-81: 81 stands past the end of the row.
  int cursor_column() const { return cursor_column_; }
  bool cursor_visible() const { return cursor_visible_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  uint8_t current_attribute() const {
    return static_cast<uint8_t>(background_ * 16 + foreground_);
  }
  DisplayKind display_kind() const { return kind_; }
  VideoMode mode() const { return mode_; }
  // How often the bell has sounded since the start.
  uint64_t bell_count() const { return bell_count_; }

  PictureMemory& picture() { return picture_; }
  const PictureMemory& picture() const { return picture_; }

 private:
  Cell& CellAt(int row, int column) {
    return cells_[(row - 1) * kColumns + (column - 1)];
  }
  void ResetMode();
  void WriteByte(uint8_t byte, bool keep_attribute);
  void PutPrintable(uint8_t byte, bool keep_attribute);
  void LineBreak();
  void ScrollUp(int last_row);
  void WriteUsingField(std::string_view field, const UsingItem& item);

  DisplayKind kind_;
  VideoMode mode_ = VideoMode::kText;
  std::array<Cell, kCells> cells_;
  int foreground_ = 7;
  int background_ = 0;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = false;
  uint64_t bell_count_ = 0;
  PictureMemory picture_;
};

// Converts a UTF-8 literal of the program's own texts to CP437 bytes. Every
// character must be one that CP437 has; anything else is a programming error.
std::string Cp437(std::string_view utf8);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_TEXT_SCREEN_H_
