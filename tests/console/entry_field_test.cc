/*
 * Tests the input field by drawing placeholders, feeding scripted keys to EntryField and looking
 * at three results: the returned text, the cells left on the screen and the cursor. RunField does
 * the drawing and the call for all tests. The parameterized cases look only at the finished field;
 * the backspace test also captures the screen while the field is still waiting for a key.
 */
#include "console/entry_field.h"

#include <gtest/gtest.h>

#include "support/scripted_keys.h"
#include "support/test_keys.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::MemoryConsole;
using ::quirnaldo::testing::ScreenText;

constexpr int kRow = 10;
constexpr int kColumn = 20;

// Draws a field of `length` placeholders at (10, 20) and runs it.
std::string RunField(MemoryConsole& m, int length) {
  // The field starts at the cursor, and writing the placeholders moves it, so it has to be put
  // back before EntryField runs. The cursor is switched on so that the tests can see EntryField
  // switch it off.
  m.screen.MoveCursor(kRow, kColumn);
  m.screen.Write(std::string(length, static_cast<char>(176)));
  m.screen.MoveCursor(kRow, kColumn);
  m.screen.SetCursorVisible(true);
  return EntryField(m.console, length);
}

// want_column is 20 plus the field's length even when less was typed, because closing the field
// blanks the unused cells: "A" in a field of four leaves "A   " and column 24.
struct FieldCase {
  const char* name;
  int length;
  std::vector<Key> keys;
  std::string want_text;
  std::string want_cells;  // the field's cells afterwards, UTF-8
  int want_column;         // cursor column afterwards
};

class EntryFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(EntryFieldTest, ReturnsTextAndLeavesField) {
  const FieldCase& c = GetParam();
  MemoryConsole m;
  // All keys must be queued before RunField, which returns only when the field is closed.
  for (const Key& key : c.keys) m.script.AddKey(key);
  EXPECT_EQ(RunField(m, c.length), c.want_text);
  EXPECT_EQ(ScreenText(m.screen, kRow, kColumn, kColumn + c.length - 1),
            c.want_cells);
  EXPECT_EQ(m.screen.cursor_column(), c.want_column);
  EXPECT_FALSE(m.screen.cursor_visible());
}

using ::quirnaldo::testing::kBackspace;
using ::quirnaldo::testing::kEnter;
using ::quirnaldo::testing::kEscape;
using ::quirnaldo::testing::kLeft;

// A field closes by itself once it is full, so the cases of length 1 need no Enter. That also
// gives IgnoredKeys its force: if one of the eight keys before '7' were accepted, it would fill
// the field and be returned in its place.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryFieldTest,
    ::testing::Values(
        FieldCase{
            "OneCharacterClosesAtOnce", 1, {Key::Char('3')}, "3", "3", 21},
        FieldCase{"LowerCaseComesBackUpper", 1, {Key::Char('m')}, "M", "M", 21},
        FieldCase{"EnterOnEmptyField", 1, {kEnter}, "", " ", 21},
        FieldCase{"EscapeOnEmptyField", 1, {kEscape}, "", " ", 21},
        FieldCase{"BackspaceOnEmptyDoesNothing",
                  1,
                  {kBackspace, kLeft, Key::Char('x')},
                  "X",
                  "X",
                  21},
        FieldCase{"BackspaceFreesACell",
                  4,
                  {Key::Char('a'), Key::Char('b'), kBackspace, kEnter},
                  "A",
                  "A   ",
                  24},
        FieldCase{
            "LeftArrowIsBackspace",
            4,
            {Key::Char('a'), Key::Char('b'), kLeft, Key::Char('c'), kEnter},
            "AC",
            "AC  ",
            24},
        FieldCase{"EscapeAfterTypingBlanksTheField",
                  4,
                  {Key::Char('a'), Key::Char('b'), kEscape},
                  "",
                  "    ",
                  24},
        FieldCase{"IgnoredKeys",
                  1,
                  {Key::Char(9), Key::Char(0), Key::Char(10), Key::Char(28),
                   Key::Extended(scan::kRight), Key::Extended(scan::kUp),
                   Key::Extended(scan::kDown), Key::Extended(scan::kF1),
                   Key::Char('7')},
                  "7",
                  "7",
                  21},
        FieldCase{
            "ControlCodesAreAccepted", 1, {Key::Char(1)}, "\x01", "☺", 21},
        FieldCase{"FullFieldClosesWithoutEnter",
                  2,
                  {Key::Char('a'), Key::Char('b')},
                  "AB",
                  "AB",
                  22}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryFieldTest, BackspaceShowsPlaceholderUnderCursor) {
  MemoryConsole m;
  m.script.AddTyped("ab");
  m.script.AddKey(kBackspace);
  std::string seen;
  int column = 0;
  m.script.OnWait([&] {
    // The first three waits bring 'a', 'b' and backspace. At the fourth, the backspace has been
    // handled and Enter hasn't arrived, so the freed cell still shows its placeholder. Enter would
    // turn it into a blank.
    if (m.script.waits() == 4) {
      seen = ScreenText(m.screen, kRow, kColumn, kColumn + 3);
      column = m.screen.cursor_column();
    }
  });
  m.script.AddKey(kEnter);
  RunField(m, 4);
  EXPECT_EQ(seen, "A░░░");
  EXPECT_EQ(column, kColumn + 1);
}

TEST(EntryFieldTest, BellCodeRingsAndShowsNothing) {
  MemoryConsole m;
  m.script.AddKey(Key::Char(7));
  m.script.AddKey(kEnter);
  // The code counts as typed text although it draws nothing.
  EXPECT_EQ(RunField(m, 2), "\x07");
  EXPECT_EQ(m.screen.bell_count(), 1u);
  // The bell does not move the cursor, so the closing blank lands on the
  // first cell and the second keeps its placeholder.
  EXPECT_EQ(ScreenText(m.screen, kRow, kColumn, kColumn + 1), " ░");
}

}  // namespace
}  // namespace quirnaldo
