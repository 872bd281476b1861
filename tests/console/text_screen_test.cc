/*
 * Checks the 25 by 80 text screen: cursor movement, control codes, scrolling, colours, formatted
 * lines, panels and the change to and from graphics mode. A test builds its own TextScreen, puts
 * the cursor somewhere, writes, and then compares cells, attributes and cursor. Rows and columns
 * count from 1, except in PaintAttribute, which counts from 0. Rows 1 to 24 scroll together while
 * row 25 stands apart, and many edge cases come from that split.
 */
#include "console/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console/fatal_error.h"
#include "support/scripted_keys.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::ScreenText;

// A wanted column of 81 means that the row is full and the wrap is still pending: the cursor stays
// on its row until the next character needs a place.
struct CursorCase {
  const char* name;
  int row, column;
  std::string text;
  int want_row, want_column;
};

class WriteCursorTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(WriteCursorTest, LeavesCursorWhereExpected) {
  const CursorCase& c = GetParam();
  TextScreen screen;
  screen.MoveCursor(c.row, c.column);
  screen.Write(c.text);
  EXPECT_EQ(screen.cursor_row(), c.want_row);
  EXPECT_EQ(screen.cursor_column(), c.want_column);
}

// Tab stops lie at 1, 9, 17 and so on, so a tab from column 74 goes to 81. When the wrap is
// already pending, the tab first moves to the next row and then to column 9. The arrow codes wrap
// sideways between rows 1 and 24 but stop at the corners, and on row 25 they cannot leave the row.
// Line feed and carriage return both go to column 1 of the next row.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteCursorTest,
    ::testing::Values(
        CursorCase{"EightyFillsRowAndStaysOnIt", 5, 1, std::string(80, 'x'), 5,
                   81},
        CursorCase{"EightyFirstGoesToNextRow", 5, 1, std::string(81, 'x'), 6,
                   2},
        CursorCase{"BellMovesNothing", 7, 12, "\x07", 7, 12},
        CursorCase{"TabFromColumnOne", 3, 1, "\t", 3, 9},
        CursorCase{"TabFromEight", 3, 8, "\t", 3, 9},
        CursorCase{"TabFromNineGoesOn", 3, 9, "\t", 3, 17},
        CursorCase{"TabFromSeventyThree", 3, 74, "\t", 3, 81},
        CursorCase{"TabPastTheEndWraps", 3, 80, "x\t", 4, 9},
        CursorCase{"HomeCode", 9, 40, "\x0b", 1, 1},
        CursorCase{"LineFeed", 9, 40, "\n", 10, 1},
        CursorCase{"CarriageReturnBreaksLine", 9, 40, "\r", 10, 1},
        CursorCase{"RightMoves", 9, 40, "\x1c", 9, 41},
        CursorCase{"RightFromEightyWraps", 9, 80, "\x1c", 10, 1},
        CursorCase{"RightFromEightyOnRow24Stays", 24, 80, "\x1c", 24, 80},
        CursorCase{"RightOnRow25", 25, 10, "\x1c", 25, 11},
        CursorCase{"RightFromEightyOnRow25Stays", 25, 80, "\x1c", 25, 80},
        CursorCase{"LeftFromColumnOneGoesUp", 5, 1, "\x1d", 4, 80},
        CursorCase{"LeftOnRowOneColumnOneStays", 1, 1, "\x1d", 1, 1},
        CursorCase{"LeftOnRow25ColumnOneStays", 25, 1, "\x1d", 25, 1},
        CursorCase{"LeftPastTheEnd", 5, 80, "x\x1d", 5, 80},
        CursorCase{"UpMoves", 5, 7, "\x1e", 4, 7},
        CursorCase{"UpOnRowOneStays", 1, 7, "\x1e", 1, 7},
        CursorCase{"UpOnRow25Stays", 25, 7, "\x1e", 25, 7},
        CursorCase{"DownMoves", 5, 7, "\x1f", 6, 7},
        CursorCase{"DownOnRow24Stays", 24, 7, "\x1f", 24, 7},
        CursorCase{"DownOnRow25Stays", 25, 7, "\x1f", 25, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextScreenTest, ClearScreenUsesCurrentColoursEverywhere) {
  TextScreen screen;
  screen.MoveCursor(10, 10);
  screen.Write("abc");
  screen.SetColors(15, 1);
  screen.ClearScreen();
  for (const Cell& cell : screen.cells()) {
    // An attribute is background * 16 + foreground, so 15 on 1 gives 31. Cells that were not
    // written to before must take it as well.
    ASSERT_EQ(cell, (Cell{' ', 31}));
  }
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

// Colours are stored with a cell when it is written: 'a' keeps 2 * 16 + 14 = 0x2E although the
// colours change before 'b'.
TEST(TextScreenTest, SetColorsLeavesWrittenCellsAlone) {
  TextScreen screen;
  screen.SetColors(14, 2);
  screen.Write("a");
  screen.SetColors(15, 4);
  screen.Write("b");
  EXPECT_EQ(screen.At(1, 1), (Cell{'a', 0x2E}));
  EXPECT_EQ(screen.At(1, 2), (Cell{'b', 0x4F}));
}

struct LineBreakCase {
  int row;
  bool scrolls;
  int want_row;
};

class WriteLineTest : public ::testing::TestWithParam<LineBreakCase> {};

TEST_P(WriteLineTest, ScrollsOnlyFromRows24And25) {
  const LineBreakCase& c = GetParam();
  TextScreen screen;
  // Each row gets its own letter in column 1, 'A' on row 1 up to 'Y' on row 25, so a scroll shows
  // as letters moved up by one. A single character leaves the cursor in column 2, so this loop
  // itself scrolls nothing.
  for (int row = 1; row <= 25; ++row) {
    screen.MoveCursor(row, 1);
    screen.Write(std::string(1, static_cast<char>('A' + row - 1)));
  }
  // The colours change after the letters are written, so that the attribute of the blank row
  // brought in by a scroll, 3 * 16 + 2 = 0x32, can be told from the default.
  screen.SetColors(2, 3);
  screen.MoveCursor(c.row, 5);
  // The 'z' goes to column 5 and leaves the marker letters alone. From row 24 it moves up to row
  // 23 with the scroll, from row 25 it stays where it is, and in both cases row 24 ends up blank.
  screen.WriteLine("z");
  EXPECT_EQ(screen.cursor_row(), c.want_row);
  EXPECT_EQ(screen.cursor_column(), 1);
  EXPECT_EQ(screen.At(25, 1).character, 'Y') << "row 25 never scrolls";
  if (c.scrolls) {
    EXPECT_EQ(screen.At(1, 1).character, 'B');
    EXPECT_EQ(screen.At(23, 1).character, 'X');
    EXPECT_EQ(ScreenText(screen, 24), std::string(80, ' '));
    EXPECT_EQ(screen.At(24, 1).attribute, 0x32);
  } else {
    EXPECT_EQ(screen.At(1, 1).character, 'A');
    EXPECT_EQ(screen.At(24, 1).character, 'X');
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, WriteLineTest,
                         ::testing::Values(LineBreakCase{22, false, 23},
                                           LineBreakCase{23, false, 24},
                                           LineBreakCase{24, true, 24},
                                           LineBreakCase{25, true, 24}),
                         [](const auto& info) {
                           return "Row" + std::to_string(info.param.row);
                         });

// The full row leaves its wrap pending, and the line break uses that up. Wrapping at once would
// put the cursor on row 5 and leave an empty row between.
TEST(TextScreenTest, EightyCharactersThenLineBreakLeaveOneRow) {
  TextScreen screen;
  screen.MoveCursor(3, 1);
  screen.WriteLine(std::string(80, 'q'));
  EXPECT_EQ(screen.cursor_row(), 4);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(TextScreenTest, WritingPastRow24BottomScrolls) {
  TextScreen screen;
  screen.MoveCursor(1, 1);
  screen.Write("top");
  screen.MoveCursor(24, 80);
  // 'x' takes the last cell of row 24 and 'y' then needs a new row. Rows 1 to 24 move up by one,
  // which carries 'x' to row 23 and pushes "top" off the screen.
  screen.Write("xy");
  EXPECT_EQ(screen.At(23, 80).character, 'x');
  EXPECT_EQ(screen.At(24, 1).character, 'y');
  EXPECT_EQ(screen.At(1, 1).character, ' ');
}

TEST(TextScreenTest, FormFeedClearsTheScreen) {
  TextScreen screen;
  screen.Write("hello");
  screen.SetColors(1, 7);
  // The code clears with the colours in force at that moment, 7 * 16 + 1 = 0x71, just as
  // ClearScreen does.
  screen.Write("\x0c");
  EXPECT_EQ(screen.At(1, 1), (Cell{' ', 0x71}));
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(TextScreenTest, BellCountsAndWritesNoCell) {
  TextScreen screen;
  // The literal is split because "\x07b" would be read as one hex escape.
  screen.Write(
      "a\x07"
      "b");
  EXPECT_EQ(screen.bell_count(), 1u);
  EXPECT_EQ(ScreenText(screen, 1, 1, 3), "ab ");
}

TEST(TextScreenTest, PrintableControlRangeIsStored) {
  TextScreen screen;
  std::string all;
  for (int code = 0; code < 256; ++code) {
    // These ten codes act on the screen and take no cell: 7, the five from 9 to 13 and the four
    // from 28 to 31. The other 246, among them 0 and 27, are stored as they are and fill three
    // rows and six cells.
    const bool control =
        code == 7 || (code >= 9 && code <= 13) || (code >= 28 && code <= 31);
    if (!control) all += static_cast<char>(code);
  }
  screen.Write(all);
  int stored = 0;
  for (const Cell& cell : screen.cells()) {
    if (stored < static_cast<int>(all.size())) {
      // Cells come row by row from the top left, so the count of cells visited is also the index
      // into the text.
      EXPECT_EQ(cell.character, static_cast<uint8_t>(all[stored]));
    }
    ++stored;
  }
  EXPECT_EQ(all.size(), 256u - 10u);
}

TEST(TextScreenTest, NulTextShowsAsBlankCells) {
  TextScreen screen;
  // The three NULs follow the three literal characters and fill columns 4 to 6. They are stored as
  // code 0, and only the reading of the row turns them into blanks.
  screen.WriteUsing("1) &", {std::string_view("\0\0\0", 3)});
  EXPECT_EQ(ScreenText(screen, 1, 1, 6), "1)    ");
  EXPECT_EQ(screen.At(1, 4).character, 0);
}

struct UsingCase {
  const char* name;
  std::string pattern;
  std::vector<UsingItem> items;
  std::string want;  // the row from column 1, as written (not padded)
};

class WriteUsingTest : public ::testing::TestWithParam<UsingCase> {};

TEST_P(WriteUsingTest, WritesTheLineAndBreaks) {
  const UsingCase& c = GetParam();
  TextScreen screen;
  screen.MoveCursor(3, 1);
  screen.WriteUsing(c.pattern, c.items);
  // The size of the wanted text serves as a column number, which holds because the cases are plain
  // ASCII and shorter than 80. The second check makes sure that nothing was written after it.
  EXPECT_EQ(ScreenText(screen, 3, 1, static_cast<int>(c.want.size())), c.want);
  EXPECT_EQ(ScreenText(screen, 3, static_cast<int>(c.want.size()) + 1),
            std::string(80 - c.want.size(), ' '));
  EXPECT_EQ(screen.cursor_row(), 4);
  EXPECT_EQ(screen.cursor_column(), 1);
}

// A number is right-aligned in its # positions, and a minus sign takes one of them. One that does
// not fit is written whole after a percent sign: -12 needs three places where ## has two, giving
// %-12. A text field is as wide as its text. Items left over start the pattern again, and when
// they run out the literals go on up to the next field: "a & b & c" with one item ends after "b ".
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteUsingTest,
    ::testing::Values(
        UsingCase{"NumberAndName",
                  "       N. ## - & ",
                  {5LL, std::string_view("Banana")},
                  "       N.  5 - Banana "},
        UsingCase{"WideNumberGetsPercent",
                  "       N. ## - & ",
                  {123LL, std::string_view("Banana")},
                  "       N. %123 - Banana "},
        UsingCase{"TwoDigits", "N.##", {45LL}, "N.45"},
        UsingCase{"Zero", "N.##", {0LL}, "N. 0"},
        UsingCase{"NegativeTakesAPosition", "N.##", {-3LL}, "N.-3"},
        UsingCase{"WideNegative", "N.##", {-12LL}, "N.%-12"},
        UsingCase{"ThreeTextsWithTrailingBlank",
                  " Frutto 1 : &     Frutto 3 : &      Frutto 5 : & ",
                  {std::string_view("Mela"), std::string_view("Pera"),
                   std::string_view("Uva")},
                  " Frutto 1 : Mela     Frutto 3 : Pera      Frutto 5 : Uva "},
        UsingCase{"PatternReused",
                  "1) &",
                  {std::string_view("ab"), std::string_view("cd")},
                  "1) ab1) cd"},
        UsingCase{"ItemsRunOutStopsAtNextField",
                  "a & b & c",
                  {std::string_view("X")},
                  "a X b "},
        UsingCase{"TextWrittenWholeNotCut",
                  "[&]",
                  {std::string_view("long text here")},
                  "[long text here]"}),
    [](const auto& info) { return std::string(info.param.name); });

// The literals before the field take 19 columns, so 60 characters fill columns 20 to 79 and column
// 80 stays blank.
TEST(WriteUsingTest, ItemFromColumnTwentyEndsAtSeventyNine) {
  TextScreen screen;
  screen.MoveCursor(4, 1);
  const std::string item(60, 'c');
  screen.WriteUsing(" Caratteristiche | &", {std::string_view(item)});
  EXPECT_EQ(screen.At(4, 20).character, 'c');
  EXPECT_EQ(screen.At(4, 79).character, 'c');
  EXPECT_EQ(screen.At(4, 80).character, ' ');
  EXPECT_EQ(screen.cursor_row(), 5);
}

// Columns 20 to 80 hold 61 characters, so the 62nd goes to row 5 and the closing line break leads
// on to row 6.
TEST(WriteUsingTest, LongItemWrapsToNextRow) {
  TextScreen screen;
  screen.MoveCursor(4, 1);
  const std::string item(62, 'c');
  screen.WriteUsing(" Caratteristiche | &", {std::string_view(item)});
  EXPECT_EQ(screen.At(4, 80).character, 'c');
  EXPECT_EQ(screen.At(5, 1).character, 'c');
  EXPECT_EQ(screen.cursor_row(), 6);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(WriteUsingTest, PatternWithoutFieldWritesLiteralsThenFails) {
  TextScreen screen;
  try {
    screen.WriteUsing("plain", {std::string_view("x")});
    FAIL() << "no error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), "Illegal function call");
  }
  // The literals are written before the missing field is noticed, so they remain on the screen
  // after the error.
  EXPECT_EQ(ScreenText(screen, 1, 1, 5), "plain");
}

TEST(WriteUsingTest, WrongKindIsTypeMismatch) {
  struct Case {
    std::string pattern;
    UsingItem item;
  };
  for (const Case& c :
       {Case{"N. ##", std::string_view("x")}, Case{"N. &", 5LL}}) {
    TextScreen screen;
    try {
      screen.WriteUsing(c.pattern, {c.item});
      // The failure is only recorded, so the loop still tries the other mismatch; FAIL would
      // return from the test.
      ADD_FAILURE() << c.pattern;
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message(), "Type mismatch");
    }
  }
}

TEST(TextScreenTest, MoveCursorOutOfRangeIsIllegalFunctionCall) {
  // Each pair is one step beyond a single limit. Column 81 is refused here although writing a full
  // row can leave the cursor there.
  for (auto [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    TextScreen screen;
    try {
      screen.MoveCursor(row, column);
      ADD_FAILURE() << row << "," << column;
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message(), "Illegal function call");
    }
  }
}

TEST(PaintAttributeTest, RecoloursOnlyAttributes) {
  TextScreen screen;
  screen.MoveCursor(7, 1);
  screen.Write(std::string(80, 'k'));
  screen.MoveCursor(2, 2);
  const TextScreen before = screen;
  screen.PaintAttribute(4, 6, 34, 1, 0x62);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // The rectangle starts at column 4 and row 6 counted from 0, which is column 5 of row 7
      // here, and a width of 34 ends it at column 38.
      const bool painted = row == 7 && column >= 5 && column <= 38;
      EXPECT_EQ(screen.At(row, column).character,
                before.At(row, column).character);
      EXPECT_EQ(screen.At(row, column).attribute,
                painted ? 0x62 : before.At(row, column).attribute)
          << row << "," << column;
    }
  }
  EXPECT_EQ(screen.cursor_row(), 2);
  EXPECT_EQ(screen.current_attribute(), before.current_attribute());
}

TEST(PaintAttributeTest, EmptyOrOutsideRectanglesChangeNothing) {
  struct Case {
    int column, row, width, height;
  };
  // Column 80 and row 25 are the first ones outside when counted from 0, and -10 with a size of 5
  // ends before the screen begins. Such calls must return quietly, without the error that
  // MoveCursor raises.
  for (const Case& c :
       {Case{4, 6, 0, 1}, Case{4, 6, 10, 0}, Case{4, 6, -3, 1},
        Case{80, 0, 5, 1}, Case{0, 25, 5, 5}, Case{-10, -10, 5, 5}}) {
    TextScreen screen;
    const TextScreen before = screen;
    screen.PaintAttribute(c.column, c.row, c.width, c.height, 0x62);
    EXPECT_EQ(screen.cells(), before.cells()) << c.column << "," << c.row;
  }
}

TEST(PaintAttributeTest, ClipsAtTheScreenEdges) {
  TextScreen screen;
  screen.PaintAttribute(78, 24, 10, 10, 0x1E);
  EXPECT_EQ(screen.At(25, 79).attribute, 0x1E);
  EXPECT_EQ(screen.At(25, 80).attribute, 0x1E);
  EXPECT_EQ(screen.At(25, 78).attribute, 0x07);
  EXPECT_EQ(screen.At(24, 80).attribute, 0x07);
  // Four columns from -2 and two rows from -1 leave only columns 0 and 1 of row 0 inside, the
  // first two cells of the screen. The start is not moved to 0, as that would paint four columns.
  screen.PaintAttribute(-2, -1, 4, 2, 0x2E);
  EXPECT_EQ(screen.At(1, 1).attribute, 0x2E);
  EXPECT_EQ(screen.At(1, 2).attribute, 0x2E);
  EXPECT_EQ(screen.At(1, 3).attribute, 0x07);
  EXPECT_EQ(screen.At(2, 1).attribute, 0x07);
}

TEST(PanelTest, DrawsBordersAndLeavesCursorBelow) {
  TextScreen screen;
  screen.SetColors(14, 1);
  screen.Panel(2, 23);
  EXPECT_EQ(
      ScreenText(screen, 2, 3, 78), "╔" + [] {
        std::string s;
        // The border runs from column 3 to 78, two corners with 74 glyphs between them. The glyph
        // takes several bytes in UTF-8, so the fill constructor of std::string cannot repeat it.
        for (int i = 0; i < 74; ++i) s += "═";
        return s;
      }() + "╗");
  EXPECT_EQ(ScreenText(screen, 23, 3, 4), "╚═");
  EXPECT_EQ(ScreenText(screen, 23, 77, 78), "═╝");
  EXPECT_EQ(ScreenText(screen, 2, 1, 2), "  ");
  EXPECT_EQ(ScreenText(screen, 2, 79, 80), "  ");
  EXPECT_EQ(screen.At(2, 3).attribute, 0x1E);
  EXPECT_EQ(screen.cursor_row(), 24);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(SetColorsTest, MonochromeTakesBlackBackground) {
  struct Case {
    int foreground, background;
    uint8_t want;
  };
  // Background 7 survives only under foregrounds 0 and 8, the dark ones on a light ground. With
  // foreground 1 it is dropped too, giving 0x01, while the foreground passes through unchanged in
  // these cases.
  for (const Case& c : {Case{15, 1, 0x0F}, Case{14, 2, 0x0E}, Case{11, 1, 0x0B},
                        Case{0, 7, 0x70}, Case{8, 7, 0x78}, Case{1, 7, 0x01}}) {
    TextScreen screen(DisplayKind::kMonochrome);
    screen.SetColors(c.foreground, c.background);
    EXPECT_EQ(screen.current_attribute(), c.want)
        << c.foreground << " on " << c.background;
  }
  TextScreen colour;
  colour.SetColors(15, 1);
  EXPECT_EQ(colour.current_attribute(), 0x1F);
}

// Only leaving graphics mode resets the screen, so a repeated call in text mode must not wipe what
// is shown.
TEST(TextModeTest, SetTextModeInTextModeChangesNothing) {
  TextScreen screen;
  screen.SetColors(15, 1);
  screen.Write("kept");
  screen.SetTextMode();
  EXPECT_EQ(ScreenText(screen, 1, 1, 4), "kept");
  EXPECT_EQ(screen.current_attribute(), 0x1F);
}

TEST(TextModeTest, LeavingPictureModeResetsScreen) {
  TextScreen screen;
  screen.SetColors(15, 1);
  screen.SetGraphicsMode();
  screen.picture().Store(0, 0xFF);
  screen.SetTextMode();
  EXPECT_EQ(screen.mode(), VideoMode::kText);
  EXPECT_EQ(screen.current_attribute(), 0x07);
  EXPECT_EQ(screen.At(1, 1), (Cell{' ', 0x07}));
  EXPECT_EQ(screen.cursor_row(), 1);
}

// The end is the column of the last character that is no blank, counted from 1, so 0 stands for a
// row with nothing on it. NUL counts as a blank like the space, and blanks before the last
// character are included: " A B" ends at 4.
struct RowEndCase {
  const char* name;
  std::string text;  // written from column 1 of row 3
  int want_end;
};

class RowTextEndTest : public ::testing::TestWithParam<RowEndCase> {};

TEST_P(RowTextEndTest, EndsAtTheLastCharacterThatIsNoBlank) {
  const RowEndCase& c = GetParam();
  TextScreen screen;
  screen.MoveCursor(3, 1);
  screen.Write(c.text);
  EXPECT_EQ(screen.RowTextEnd(3), c.want_end);
  EXPECT_EQ(screen.RowTextEnd(2), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowTextEndTest,
    ::testing::Values(RowEndCase{"Nothing", "", 0},
                      RowEndCase{"TrailingSpaces", "AB   ", 2},
                      RowEndCase{"InnerBlanksCount", " A B", 4},
                      RowEndCase{"NulIsBlank", std::string("C\0\0", 3), 1},
                      RowEndCase{"ShadeIsNoBlank", "\xB0", 1},
                      RowEndCase{"FullRow", std::string(80, 'x'), 80}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextScreenTest, CursorStartsHiddenAndOnlyVisibilityCallChangesIt) {
  TextScreen screen;
  EXPECT_FALSE(screen.cursor_visible());
  screen.SetCursorVisible(true);
  // Clearing and both mode changes reset colours, cells or cursor position, yet the visibility has
  // to outlast all three.
  screen.ClearScreen();
  screen.SetGraphicsMode();
  screen.SetTextMode();
  EXPECT_TRUE(screen.cursor_visible());
}

}  // namespace
}  // namespace quirnaldo
