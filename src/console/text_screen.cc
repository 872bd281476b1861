/*
 * Turns a stream of CP437 bytes into cells the way a PC text display does. Write sends each byte
 * to WriteByte, which acts on control codes itself and passes the rest to PutPrintable; WriteUsing
 * and Panel are built on the same path. Filling column 80 leaves the cursor at 81, and the row
 * does not break until more is written. The report functions share the path with a flag that
 * leaves a written cell's attribute alone and sends line breaks through ReportLineBreak, which can
 * scroll row 25.
 */
#include "console/text_screen.h"

#include <stdexcept>

#include "console/cp437.h"
#include "console/fatal_error.h"

namespace quirnaldo {

namespace {

constexpr ErrorSite kMoveCursorSite{"CONSOLE", 0x1000, 0x0040};
constexpr ErrorSite kUsingNoFieldSite{"CONSOLE", 0x1000, 0x0120};
constexpr ErrorSite kUsingMismatchSite{"CONSOLE", 0x1000, 0x0168};

constexpr uint8_t kBell = 7;
constexpr uint8_t kTab = 9;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kHome = 11;
constexpr uint8_t kFormFeed = 12;
constexpr uint8_t kReturn = 13;
constexpr uint8_t kCursorRight = 28;
constexpr uint8_t kCursorLeft = 29;
constexpr uint8_t kCursorUp = 30;
constexpr uint8_t kCursorDown = 31;

constexpr uint8_t kBlank = ' ';
constexpr uint8_t kPlainAttribute = 0x07;

// "##" is a two-position number field, "&" a text field.
bool IsFieldAt(std::string_view pattern, size_t pos) {
  return pattern[pos] == '&' ||
         (pattern[pos] == '#' && pos + 1 < pattern.size() &&
          pattern[pos + 1] == '#');
}

size_t FieldLength(std::string_view pattern, size_t pos) {
  return pattern[pos] == '&' ? 1 : 2;
}

size_t NextField(std::string_view pattern, size_t from) {
  for (size_t pos = from; pos < pattern.size(); ++pos) {
    if (IsFieldAt(pattern, pos)) return pos;
  }
  return std::string_view::npos;
}

// Right-aligned in two positions: 5 gives " 5", while a longer value keeps all its characters
// behind a percent sign, 123 giving "%123" and -10 "%-10".
std::string FormatNumber(long long value) {
  std::string digits = std::to_string(value);
  if (digits.size() > 2) return "%" + digits;
  return std::string(2 - digits.size(), ' ') + digits;
}

}  // namespace

TextScreen::TextScreen(DisplayKind kind) : kind_(kind) { cells_.fill(Cell{}); }

void TextScreen::ResetMode() {
  foreground_ = 7;
  background_ = 0;
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void TextScreen::SetTextMode() {
  if (mode_ == VideoMode::kText) return;
  mode_ = VideoMode::kText;
  cells_.fill(Cell{kBlank, kPlainAttribute});
  ResetMode();
}

void TextScreen::SetGraphicsMode() {
  mode_ = VideoMode::kPicture;
  picture_.Clear();
  cells_.fill(Cell{kBlank, kPlainAttribute});
  ResetMode();
}

void TextScreen::ClearScreen() {
  // The fill uses the current colours, so SetColors has to come first to clear the screen to new
  // ones.
  cells_.fill(Cell{kBlank, current_attribute()});
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void TextScreen::SetColors(int foreground, int background) {
  const DisplayColours colours = ColoursOn(kind_, foreground, background);
  foreground_ = colours.foreground;
  background_ = colours.background;
}

void TextScreen::MoveCursor(int row, int column) {
  // Checked before either value is stored, so a refused move leaves the cursor in place. Column 81
  // is reached by writing, not by a move.
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    throw FatalError("Illegal function call", kMoveCursorSite);
  }
  cursor_row_ = row;
  cursor_column_ = column;
}

void TextScreen::SetCursorVisible(bool visible) { cursor_visible_ = visible; }

void TextScreen::Write(std::string_view text) {
  for (char c : text) WriteByte(static_cast<uint8_t>(c), false);
}

void TextScreen::WriteLine(std::string_view text) {
  Write(text);
  LineBreak();
}

void TextScreen::WriteReport(std::string_view text) {
  for (char c : text) WriteByte(static_cast<uint8_t>(c), true);
}

void TextScreen::ReportLineBreak() {
  cursor_column_ = 1;
  if (cursor_row_ < kRows) {
    ++cursor_row_;
  } else {
    ScrollUp(kRows);
  }
}

void TextScreen::WriteByte(uint8_t byte, bool keep_attribute) {
  switch (byte) {
    case kBell:
      ++bell_count_;
      return;
    case kTab:
      // At least one blank is written even on a tab stop: from column 8 the cursor goes to 9, from
      // 9 to 17.
      do {
        PutPrintable(kBlank, keep_attribute);
      } while ((cursor_column_ - 1) % 8 != 0);
      return;
    // Either code is a whole line break, so the pair CR LF breaks the line twice.
    case kLineFeed:
    case kReturn:
      keep_attribute ? ReportLineBreak() : LineBreak();
      return;
    case kHome:
      cursor_row_ = 1;
      cursor_column_ = 1;
      return;
    case kFormFeed:
      ClearScreen();
      return;
    case kCursorRight:
      if (cursor_column_ < kColumns) {
        ++cursor_column_;
      } else if (cursor_row_ < kScrollRows) {
        ++cursor_row_;
        cursor_column_ = 1;
      }
      return;
    case kCursorLeft:
      // From 81 the first step back lands on 80. From column 1 it wraps to the row above, except
      // on rows 1 and 25.
      if (cursor_column_ > kColumns) {
        cursor_column_ = kColumns;
      } else if (cursor_column_ > 1) {
        --cursor_column_;
      } else if (cursor_row_ > 1 && cursor_row_ < kRows) {
        --cursor_row_;
        cursor_column_ = kColumns;
      }
      return;
    case kCursorUp:
      if (cursor_row_ > 1 && cursor_row_ < kRows) --cursor_row_;
      return;
    case kCursorDown:
      if (cursor_row_ < kScrollRows) ++cursor_row_;
      return;
    default:
      PutPrintable(byte, keep_attribute);
  }
}

void TextScreen::PutPrintable(uint8_t byte, bool keep_attribute) {
  // The overdue break happens here, so 80 bytes can fill a row, even row 24, without scrolling it.
  if (cursor_column_ > kColumns) {
    keep_attribute ? ReportLineBreak() : LineBreak();
  }
  Cell& cell = CellAt(cursor_row_, cursor_column_);
  cell.character = byte;
  if (!keep_attribute) cell.attribute = current_attribute();
  ++cursor_column_;
}

void TextScreen::LineBreak() {
  cursor_column_ = 1;
  // From row 24 or 25 the upper 24 rows scroll and the cursor lands on row 24, while row 25 keeps
  // its contents.
  if (cursor_row_ < kScrollRows) {
    ++cursor_row_;
  } else {
    ScrollUp(kScrollRows);
    cursor_row_ = kScrollRows;
  }
}

void TextScreen::ScrollUp(int last_row) {
  // Top to bottom, so that each row is read before it is overwritten; the other way the last row
  // would be copied all the way up.
  for (int row = 1; row < last_row; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      CellAt(row, column) = CellAt(row + 1, column);
    }
  }
  for (int column = 1; column <= kColumns; ++column) {
    CellAt(last_row, column) = Cell{kBlank, current_attribute()};
  }
}

// With the pattern "##-&;" and the items 5, "a", 12 the line reads " 5-a;12-": the pattern
// restarts when used up, and output ends at the first field with no item left.
void TextScreen::WriteUsing(std::string_view pattern,
                            std::span<const UsingItem> items) {
  size_t pos = 0;
  auto write_literals_to_next_field = [&] {
    const size_t field = NextField(pattern, pos);
    const size_t end = field == std::string_view::npos ? pattern.size() : field;
    Write(pattern.substr(pos, end - pos));
    pos = end;
  };
  write_literals_to_next_field();
  // Past this test the pattern has a field, so each restart below finds one. The literals are
  // already on the screen when it fails.
  if (pos == pattern.size()) {
    throw FatalError("Illegal function call", kUsingNoFieldSite);
  }
  for (const UsingItem& item : items) {
    if (pos == pattern.size()) {
      // Items remain: the pattern is used again from its beginning.
      pos = 0;
      write_literals_to_next_field();
    }
    const size_t length = FieldLength(pattern, pos);
    WriteUsingField(pattern.substr(pos, length), item);
    pos += length;
    write_literals_to_next_field();
  }
  LineBreak();
}

void TextScreen::WriteUsingField(std::string_view field,
                                 const UsingItem& item) {
  const bool number_field = field == "##";
  if (number_field != std::holds_alternative<long long>(item)) {
    throw FatalError("Type mismatch", kUsingMismatchSite);
  }
  if (number_field) {
    Write(FormatNumber(std::get<long long>(item)));
  } else {
    Write(std::get<std::string_view>(item));
  }
}

void TextScreen::PaintAttribute(int column, int row, int width, int height,
                                int attribute) {
  const auto value = static_cast<uint8_t>(attribute & 0xFF);
  for (int r = row; r < row + height; ++r) {
    // Clipped cell by cell, since column 80 would otherwise index the first cell of the next row.
    if (r < 0 || r >= kRows) continue;
    for (int c = column; c < column + width; ++c) {
      if (c < 0 || c >= kColumns) continue;
      cells_[r * kColumns + c].attribute = value;
    }
  }
}

void TextScreen::Panel(int top, int bottom) {
  // With its two corners an edge is 76 cells, columns 3 to 78. The line break after the bottom
  // edge scrolls the frame if `bottom` is 24 or more.
  const std::string horizontal(74, static_cast<char>(205));
  MoveCursor(top, 3);
  WriteLine(std::string(1, static_cast<char>(201)) + horizontal +
            static_cast<char>(187));
  MoveCursor(bottom, 3);
  WriteLine(std::string(1, static_cast<char>(200)) + horizontal +
            static_cast<char>(188));
}

std::string TextScreen::RowText(int row) const {
  std::string text(kColumns, ' ');
  for (int column = 1; column <= kColumns; ++column) {
    text[column - 1] = static_cast<char>(At(row, column).character);
  }
  return text;
}

int TextScreen::RowTextEnd(int row) const {
  int end = kColumns;
  while (end > 0 && IsBlankCode(At(row, end).character)) --end;
  return end;
}

std::string Cp437(std::string_view utf8) {
  Cp437Conversion conversion = Cp437FromUtf8(utf8);
  if (conversion.bad_offset) {
    throw std::logic_error("text without a CP437 code: " + std::string(utf8));
  }
  return conversion.bytes;
}

}  // namespace quirnaldo
