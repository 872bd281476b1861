// The text screen under any sequence of writes, formatted writes, cursor
// moves, colour changes and recolourings: the cursor stays on the screen
// (row 1-25, column 1-81), every write lands where the wrapping and
// scrolling rules put it, row 25 changes only when the cursor stands on it,
// WriteUsing writes exactly what its template and items make, and every
// refusal is the run-time error the program reports.
//
// Input: a byte for the display kind, then operations until the input ends,
// each an operation byte and its arguments (texts are a length byte and
// that many bytes).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/text_screen.h"
#include "fuzz_input.h"

namespace quirnaldo::fuzz {
namespace {

// The bytes Write acts on instead of storing them in a cell.
constexpr std::string_view kControlCodes =
    "\x07\x09\x0a\x0b\x0c\x0d\x1c\x1d\x1e\x1f";
constexpr uint8_t kBell = 7;
constexpr uint8_t kHome = 11;
constexpr uint8_t kFormFeed = 12;
constexpr uint8_t kCursorRight = 28;
constexpr uint8_t kCursorLeft = 29;
constexpr uint8_t kCursorUp = 30;
constexpr uint8_t kCursorDown = 31;
// The item count is a byte modulo kMaxItems + 1, so a call gets 0 to 7 items.
constexpr int kMaxItems = 7;

// RunOperation picks a value by a byte modulo kOperationCount, so the count must stay last. Adding
// or moving a value changes what the bytes of saved inputs mean.
enum Operation : uint8_t {
  kWrite,
  kWriteLine,
  kWriteUsing,
  kMoveCursor,
  kSetColors,
  kClearScreen,
  kPaintAttribute,
  kWriteReport,
  kReportLineBreak,
  kPanel,
  kSetGraphicsMode,
  kSetTextMode,
  kOperationCount,
};

// The display kind is left out because the callers compare a screen only with a copy of itself.
bool SameState(const TextScreen& a, const TextScreen& b) {
  return a.cells() == b.cells() && a.cursor_row() == b.cursor_row() &&
         a.cursor_column() == b.cursor_column() &&
         a.bell_count() == b.bell_count() &&
         a.current_attribute() == b.current_attribute() &&
         a.mode() == b.mode() && a.cursor_visible() == b.cursor_visible();
}

// Bytes outside the list count as printable, byte 0 and bytes above 127 included, and are expected
// to take one cell each.
bool HasControlCode(std::string_view text) {
  return text.find_first_of(kControlCodes) != std::string_view::npos;
}

size_t CountOf(std::string_view text, uint8_t byte) {
  size_t count = 0;
  for (char c : text) count += static_cast<uint8_t>(c) == byte;
  return count;
}

// Runs after every operation, so it is the only check for those without one of their own, such as
// SetColors and SetTextMode.
void CheckInvariants(const TextScreen& screen) {
  Require(screen.cursor_row() >= 1 && screen.cursor_row() <= TextScreen::kRows,
          "the cursor row is 1-25");
  // Column 81 is the state after writing into column 80: the wrap waits for the next character. 80
  // characters from column 1 end there, still on the same row.
  Require(screen.cursor_column() >= 1 &&
              screen.cursor_column() <= TextScreen::kColumns + 1,
          "the cursor column is 1-81");
  Require(screen.foreground() >= 0 && screen.foreground() <= 15 &&
              screen.background() >= 0 && screen.background() <= 7,
          "the current colours are foreground 0-15 on background 0-7");
  // Background 7 passes on a monochrome display only under foreground 0 or 8; 15 on 7, for
  // example, fails.
  const bool reverse_video =
      screen.background() == 7 &&
      (screen.foreground() == 0 || screen.foreground() == 8);
  Require(screen.display_kind() == DisplayKind::kColour ||
              screen.background() == 0 || reverse_video,
          "a monochrome display keeps a black background");
}

// Where `count` printable characters written from (row, column) leave the
// cursor, when each wrap moves down one row and a wrap from `last_row`
// stays on it (scrolling).
struct Position {
  int row;
  int column;
};
// Needs count > 0: from column 1 a count of 0 would make used - 1 wrap round to a huge size_t. The
// callers rule out empty texts first.
Position AfterPrintables(Position from, size_t count, int last_row) {
  // Counts cells from the start of the row. Three characters from column 79 give used = 81, wraps
  // = 1 and column = 80 % 80 + 2 = 2; 80 characters from column 1 give wraps = 0 and column = 79 +
  // 2 = 81.
  const size_t used = static_cast<size_t>(from.column - 1) + count;
  const int wraps = static_cast<int>((used - 1) / TextScreen::kColumns);
  const int column = static_cast<int>((used - 1) % TextScreen::kColumns) + 2;
  // Without a wrap the row is not clamped, since the cursor may stand on row 25 while last_row is
  // 24. Text that wraps from row 25 is then expected on row 24.
  if (wraps == 0) return {from.row, column};
  return {std::min(from.row + wraps, last_row), column};
}

// A text of printable characters only: the cursor ends where wrapping puts
// it, right behind the text's last characters in the current colours.
void CheckPrintableWrite(const TextScreen& before, const TextScreen& after,
                         std::string_view text) {
  const Position end =
      AfterPrintables({before.cursor_row(), before.cursor_column()},
                      text.size(), TextScreen::kScrollRows);
  Require(after.cursor_row() == end.row && after.cursor_column() == end.column,
          "printable text leaves the cursor where wrapping puts it");
  // Only the part on the cursor's row is compared, because earlier rows may have scrolled. Three
  // characters from column 79 leave the cursor in column 2, so just the third one, in column 1, is
  // checked.
  const size_t shown = std::min<size_t>(text.size(), end.column - 1);
  for (size_t i = 0; i < shown; ++i) {
    const Cell& cell = after.At(end.row, end.column - 1 - static_cast<int>(i));
    Require(cell.character == static_cast<uint8_t>(text[text.size() - 1 - i]) &&
                cell.attribute == after.current_attribute(),
            "the text stands right before the cursor in the current colours");
  }
}

// Where a cursor-moving control code leaves the cursor, from the table of
// the codes; nullopt for the other bytes.
std::optional<Position> AfterCursorCode(uint8_t code, Position at) {
  // This is the last cell of a row, not the last cursor column, which is one further.
  constexpr int kLast = TextScreen::kColumns;
  constexpr int kScrollRows = TextScreen::kScrollRows;
  switch (code) {
    case kBell:
      return at;
    case kHome:
      return Position{1, 1};
    case kCursorRight:  // from column 80 to the next row, not on rows 24-25
      // Columns 80 and 81 both go on to the row change, so the code takes row 5, column 81 to row
      // 6, column 1.
      if (at.column < kLast) return Position{at.row, at.column + 1};
      if (at.row < kScrollRows) return Position{at.row + 1, 1};
      return at;
    case kCursorLeft:  // from column 1 to the row above, not on rows 1, 25
      if (at.column > kLast) return Position{at.row, kLast};
      if (at.column > 1) return Position{at.row, at.column - 1};
      if (at.row > 1 && at.row <= kScrollRows) {
        return Position{at.row - 1, kLast};
      }
      return at;
    case kCursorUp:  // not from rows 1 and 25
      if (at.row > 1 && at.row <= kScrollRows) {
        return Position{at.row - 1, at.column};
      }
      return at;
    case kCursorDown:  // not from rows 24 and 25
      if (at.row < kScrollRows) return Position{at.row + 1, at.column};
      return at;
    // Codes 9, 10, 12 and 13 land here as well, so the table check in CheckWrite skips them.
    default:
      return std::nullopt;
  }
}

// Code 9 within a row: blanks up to the next of columns 9, 17, ... 81.
void CheckTab(const TextScreen& before, const TextScreen& after) {
  const int from = before.cursor_column();
  // The division rounds down to the start of a group of eight: from 1 or 8 the stop is 9, from 9
  // it is 17, and from 80 it is 72 + 9 = 81.
  const int stop = (from - 1) / 8 * 8 + 9;
  Require(after.cursor_row() == before.cursor_row() &&
              after.cursor_column() == stop,
          "code 9 moves to the next tab stop");
  for (int column = from; column < stop; ++column) {
    Require(after.At(after.cursor_row(), column) ==
                Cell{' ', after.current_attribute()},
            "code 9 writes blanks in the current colours");
  }
}

bool SameRow(const TextScreen& a, const TextScreen& b, int row) {
  for (int column = 1; column <= TextScreen::kColumns; ++column) {
    if (!(a.At(row, column) == b.At(row, column))) return false;
  }
  return true;
}

// Writes and compares with a copy taken before. The tab and the cursor codes are checked only when
// they are the whole text, because then the starting position alone settles where they lead.
void CheckWrite(TextScreen& screen, std::string_view text) {
  const TextScreen before = screen;
  screen.Write(text);
  Require(screen.bell_count() - before.bell_count() == CountOf(text, kBell),
          "each code 7 sounds the bell once");
  // A start on row 25 or a code 12 anywhere in the text drops this check.
  if (before.cursor_row() < TextScreen::kRows &&
      CountOf(text, kFormFeed) == 0) {
    Require(screen.cursor_row() < TextScreen::kRows &&
                SameRow(before, screen, TextScreen::kRows),
            "a write from rows 1-24 never reaches row 25");
  }
  if (!text.empty() && !HasControlCode(text)) {
    CheckPrintableWrite(before, screen, text);
  }
  // From column 81 the formula in CheckTab would give stop 89, beyond the row, so that start is
  // left out.
  if (text == "\t" && before.cursor_column() <= TextScreen::kColumns) {
    CheckTab(before, screen);
  }
  if (text.size() == 1) {
    const std::optional<Position> end =
        AfterCursorCode(text[0], {before.cursor_row(), before.cursor_column()});
    if (end) {
      Require(screen.cursor_row() == end->row &&
                  screen.cursor_column() == end->column &&
                  screen.cells() == before.cells(),
              "a cursor code moves the cursor as its table says, writing "
              "nothing");
    }
  }
}

// WriteLine is Write followed by a line break, the same as code 10.
void CheckWriteLine(TextScreen& screen, std::string_view text) {
  // The copy must be taken before WriteLine runs, so that both screens start from the same cursor,
  // colours and bell count.
  TextScreen reference = screen;
  reference.Write(text);
  reference.Write("\n");
  screen.WriteLine(text);
  Require(SameState(screen, reference), "WriteLine is Write and code 10");
  Require(screen.cursor_column() == 1, "WriteLine ends in column 1");
}

// A template cut at its fields: the literal text before the first field,
// then each field with the literal text up to the next field.
struct Field {
  // Both members are views into the pattern given to CutTemplate, which must outlive them.
  std::string_view marker;  // "##" or "&"
  std::string_view literal_after;
};
struct Template {
  std::string_view lead;
  std::vector<Field> fields;
};

// One pass from the left. The pattern "N. ## - &!" gives the lead "N. ", a ## field followed by "
// - " and an & field followed by "!".
Template CutTemplate(std::string_view pattern) {
  Template cut;
  // Points at the view that receives the next literal text: the lead first, then literal_after of
  // the newest field.
  std::string_view* literal = &cut.lead;
  size_t literal_start = 0;
  for (size_t i = 0; i < pattern.size();) {
    // A single # is literal text. Three in a row make one ## field and a literal #, since the scan
    // goes on behind the pair.
    const size_t marker = pattern[i] == '&'              ? 1
                          : pattern.substr(i, 2) == "##" ? 2
                                                         : 0;
    if (marker == 0) {
      ++i;
      continue;
    }
    *literal = pattern.substr(literal_start, i - literal_start);
    // The literal has to be stored before this push_back, which may move the fields in memory; the
    // pointer is taken anew right after it.
    cut.fields.push_back({pattern.substr(i, marker), {}});
    literal = &cut.fields.back().literal_after;
    i += marker;
    literal_start = i;
  }
  *literal = pattern.substr(literal_start);
  return cut;
}

// 7 becomes " 7" and 42 stays as it is, while anything longer than two characters gets a percent
// sign in front: 100 gives "%100". A minus takes a position, so -5 fits and -12 gives "%-12".
std::string TwoPositions(long long number) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%2lld", number);
  const std::string text = digits;
  return text.size() > 2 ? "%" + text : text;
}

// What WriteUsing must write before its line break, and how it must fail.
struct Expansion {
  // After a failure this is the text written up to then, which must stay on the screen.
  std::string text;
  std::optional<std::string> failure;
};

// Items take the fields in turn and start over when these run out: "A##B" with items 1 and 2 gives
// "A 1BA 2B". No items give the lead alone without a failure, and with fewer items than fields the
// text stops behind the literal of the last field used.
Expansion Expand(std::string_view pattern,
                 const std::vector<UsingItem>& items) {
  const Template cut = CutTemplate(pattern);
  Expansion expansion{std::string(cut.lead), std::nullopt};
  // Without a field the lead is the whole pattern, and it is still expected on the screen before
  // the error.
  if (cut.fields.empty()) {
    expansion.failure = "Illegal function call";
    return expansion;
  }
  for (size_t j = 0; j < items.size(); ++j) {
    const Field& field = cut.fields[j % cut.fields.size()];
    // The lead comes before the kind check, so a mismatch on the first field of a new round still
    // leaves the repeated lead written.
    if (j > 0 && j % cut.fields.size() == 0) expansion.text += cut.lead;
    const bool is_number = std::holds_alternative<long long>(items[j]);
    if ((field.marker == "##") != is_number) {
      expansion.failure = "Type mismatch";
      return expansion;
    }
    expansion.text += is_number
                          ? TwoPositions(std::get<long long>(items[j]))
                          : std::string(std::get<std::string_view>(items[j]));
    expansion.text += field.literal_after;
  }
  return expansion;
}

// Bit 0 of the kind byte picks a text; otherwise bit 1 picks a 64-bit number over a signed byte.
// Signed bytes give numbers that fit two positions, such as 42, and ones that do not, such as 100.
std::vector<UsingItem> ItemsFrom(FuzzInput& input) {
  std::vector<UsingItem> items;
  const int count = input.Byte() % (kMaxItems + 1);
  for (int i = 0; i < count; ++i) {
    const uint8_t kind = input.Byte();
    if (kind & 1) {
      items.emplace_back(input.ShortText());
    } else if (kind & 2) {
      items.emplace_back(static_cast<long long>(input.Int64()));
    } else {
      items.emplace_back(static_cast<long long>(input.SignedByte()));
    }
  }
  return items;
}

// The expected text goes to a copy of the screen through plain Write. After a failure no line
// break is added, and the partial text must still match cell for cell.
void CheckWriteUsing(TextScreen& screen, FuzzInput& input) {
  const std::string_view pattern = input.ShortText();
  const std::vector<UsingItem> items = ItemsFrom(input);
  const Expansion expected = Expand(pattern, items);
  TextScreen reference = screen;
  reference.Write(expected.text);
  if (!expected.failure) reference.Write("\n");

  const std::optional<std::string> failure =
      FailureOf([&] { screen.WriteUsing(pattern, items); });
  Require(failure == expected.failure,
          "WriteUsing fails exactly for a template without a field or an "
          "item of the wrong kind");
  Require(SameState(screen, reference),
          "WriteUsing writes the template's literals and its items as Write");
}

void CheckMoveCursor(TextScreen& screen, int row, int column) {
  const TextScreen before = screen;
  const std::optional<std::string> failure =
      FailureOf([&] { screen.MoveCursor(row, column); });
  // Column 81 is refused here, although writing can leave the cursor there.
  const bool on_screen = row >= 1 && row <= TextScreen::kRows && column >= 1 &&
                         column <= TextScreen::kColumns;
  Require(failure.has_value() != on_screen &&
              (on_screen || failure == "Illegal function call"),
          "MoveCursor refuses exactly a place off the screen");
  if (on_screen) {
    Require(screen.cursor_row() == row && screen.cursor_column() == column,
            "MoveCursor places the cursor");
  } else {
    Require(SameState(screen, before), "a refused MoveCursor changes nothing");
  }
}

// Column and row count from 0 here, unlike At and the cursor, which count from 1.
void CheckPaintAttribute(TextScreen& screen, int column, int row, int width,
                         int height, int attribute) {
  TextScreen before = screen;
  screen.PaintAttribute(column, row, width, height, attribute);
  for (int r = 0; r < TextScreen::kRows; ++r) {
    for (int c = 0; c < TextScreen::kColumns; ++c) {
      // This is the rectangle clipped to the screen: column -2 with width 5 covers columns 0-2,
      // and a width or height of 0 or less covers nothing.
      const bool inside =
          c >= column && c < column + width && r >= row && r < row + height;
      const Cell& was = before.At(r + 1, c + 1);
      const Cell& is = screen.At(r + 1, c + 1);
      Require(is.character == was.character &&
                  is.attribute == (inside ? (attribute & 0xFF) : was.attribute),
              "PaintAttribute sets the attributes of its rectangle only");
    }
  }
  Require(screen.cursor_row() == before.cursor_row() &&
              screen.cursor_column() == before.cursor_column(),
          "PaintAttribute leaves the cursor alone");
}

void CheckClearScreen(TextScreen& screen) {
  screen.ClearScreen();
  for (const Cell& cell : screen.cells()) {
    Require(cell == Cell{' ', screen.current_attribute()},
            "ClearScreen blanks every cell in the current colours");
  }
  Require(screen.cursor_row() == 1 && screen.cursor_column() == 1,
          "ClearScreen puts the cursor on row 1, column 1");
}

// The report keeps the cells' colours as long as it does not scroll.
void CheckWriteReport(TextScreen& screen, std::string_view text) {
  const TextScreen before = screen;
  screen.WriteReport(text);
  if (text.empty() || HasControlCode(text)) return;
  // The report may fill row 25 before it scrolls, so the last row is kRows here and not
  // kScrollRows as for Write.
  const Position end =
      AfterPrintables({before.cursor_row(), before.cursor_column()},
                      text.size(), TextScreen::kRows);
  Require(
      screen.cursor_row() == end.row && screen.cursor_column() == end.column,
      "the report's text leaves the cursor where wrapping puts it");
  // The same count as in AfterPrintables: from row 24, column 1, 160 characters give 24 + 159 / 80
  // = 25 and do not scroll. 161 give 26, and the colours are then not compared because rows have
  // moved.
  const size_t used =
      static_cast<size_t>(before.cursor_column() - 1) + text.size();
  if (before.cursor_row() + (used - 1) / TextScreen::kColumns <=
      static_cast<size_t>(TextScreen::kRows)) {
    for (size_t i = 0; i < screen.cells().size(); ++i) {
      Require(screen.cells()[i].attribute == before.cells()[i].attribute,
              "the report does not change the colours of the cells");
    }
  }
}

void RunOperation(TextScreen& screen, FuzzInput& input) {
  switch (input.Byte() % kOperationCount) {
    case kWrite:
      CheckWrite(screen, input.ShortText());
      break;
    case kWriteLine:
      CheckWriteLine(screen, input.ShortText());
      break;
    case kWriteUsing:
      CheckWriteUsing(screen, input);
      break;
    case kMoveCursor: {
      // Read in a statement of its own because C++ leaves the order of argument evaluation open:
      // two reads in one call could swap row and column between compilers. The other cases do the
      // same.
      const int row = input.SignedByte();
      CheckMoveCursor(screen, row, input.SignedByte());
      break;
    }
    case kSetColors: {
      const int foreground = input.SignedByte();
      screen.SetColors(foreground, input.SignedByte());
      break;
    }
    case kClearScreen:
      CheckClearScreen(screen);
      break;
    case kPaintAttribute: {
      const int column = input.SignedByte();
      const int row = input.SignedByte();
      const int width = input.SignedByte();
      const int height = input.SignedByte();
      CheckPaintAttribute(screen, column, row, width, height, input.Word());
      break;
    }
    case kWriteReport:
      CheckWriteReport(screen, input.ShortText());
      break;
    case kReportLineBreak:
      screen.ReportLineBreak();
      Require(screen.cursor_column() == 1, "a line break ends in column 1");
      break;
    case kPanel: {
      const int top = input.SignedByte();
      const int bottom = input.SignedByte();
      const std::optional<std::string> failure =
          FailureOf([&] { screen.Panel(top, bottom); });
      // A frame may be drawn or refused here; what is fixed is the text of the error.
      Require(!failure || *failure == "Illegal function call",
              "a frame off the screen is \"Illegal function call\"");
      break;
    }
    case kSetGraphicsMode:
      screen.SetGraphicsMode();
      break;
    case kSetTextMode:
      screen.SetTextMode();
      break;
  }
  CheckInvariants(screen);
}

// One screen lives through the whole input, so each operation starts from the cursor, colours and
// mode the earlier ones left.
void CheckTextScreen(FuzzInput& input) {
  TextScreen screen(input.Byte() & 1 ? DisplayKind::kMonochrome
                                     : DisplayKind::kColour);
  while (!input.empty()) RunOperation(screen, input);
}

}  // namespace
}  // namespace quirnaldo::fuzz

// libFuzzer looks for this unmangled name and calls it once per input. The screen is built anew
// each time, so a failing input can be replayed on its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quirnaldo::fuzz::FuzzInput input(data, size);
  quirnaldo::fuzz::CheckTextScreen(input);
  return 0;
}
