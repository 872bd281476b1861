/*
 * Runs the two preparation pages on an in-memory console with scripted keys and checks their text,
 * colours, cursor and key handling. RunPreparations copies the screen at the first and second wait
 * for a key, and the row tests then examine those copies. The parameterised test looks instead at
 * the screen left behind and at the keys still unread. The keys have to be scripted before the
 * run, because the pages take them while it lasts.
 */
#include "pages/preparation_pages.h"

#include <gtest/gtest.h>

#include "pages/page_checks.h"
#include "support/scripted_keys.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::AtColumn;
using ::quirnaldo::testing::BodyOf;
using ::quirnaldo::testing::ExpectedBody;
using ::quirnaldo::testing::ExpectFramedPage;
using ::quirnaldo::testing::MemoryConsole;
using ::quirnaldo::testing::ScreenText;
using ::quirnaldo::testing::SpanOf;

constexpr uint8_t kWhiteOnMagenta = 0x5F;

struct Visit {
  int waits = 0;
  TextScreen page_one;
  TextScreen page_two;
  bool saw_page_two = false;
};

Visit RunPreparations(MemoryConsole& m) {
  Visit run;
  // The count already includes the current wait when the hook runs, so 1 means page one is showing
  // and 2 means page two.
  m.script.OnWait([&] {
    if (m.script.waits() == 1) run.page_one = m.screen;
    if (m.script.waits() == 2) {
      run.page_two = m.screen;
      run.saw_page_two = true;
    }
  });
  PreparationPages(m.console);
  run.waits = m.script.waits();
  return run;
}

// The name from column 7, the bar at its column, the description two
// columns on; continuation lines start under the description with nothing
// before them.
void ExpectBlock(const TextScreen& s, int first_row, int rows,
                 const std::string& name, int bar_column) {
  const std::string body = BodyOf(s, first_row);
  EXPECT_EQ(body.substr(0, 3), "   ");
  EXPECT_EQ(ScreenText(s, first_row, 7, 6 + static_cast<int>(name.size())),
            name);
  // Blanks fill the gap up to the bar. For DECOTTO with its bar at 17, the name takes columns 7 to
  // 13 and 17 - 7 - 7 = 3 blanks take 14 to 16. Sizes are in bytes, so the names must be ASCII.
  EXPECT_EQ(ScreenText(s, first_row, 7 + static_cast<int>(name.size()),
                       bar_column - 1),
            std::string(bar_column - 7 - name.size(), ' '));
  EXPECT_EQ(ScreenText(s, first_row, bar_column, bar_column + 1), "| ");
  EXPECT_NE(s.At(first_row, bar_column + 2).character, ' ');
  for (int row = first_row; row < first_row + rows; ++row) {
    // Text may reach column 75, which leaves 76 and 77 blank before the border at 78. An empty
    // continuation row has a span starting at 0 and so fails the check below.
    EXPECT_LE(SpanOf(s, row).last, 75) << name << " row " << row;
    if (row == first_row) continue;
    EXPECT_EQ(SpanOf(s, row).first, bar_column + 2) << name << " row " << row;
  }
}

TEST(PreparationPagesTest, PageOneRows) {
  MemoryConsole m;
  m.script.AddTyped("xk");
  const Visit run = RunPreparations(m);
  const TextScreen& s = run.page_one;
  ExpectFramedPage(s, kWhiteOnMagenta);
  // The frame check stops at columns 3 and 78 and rows 2 and 23; the margin around it must have
  // the same colours.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_TRUE(testing::RunHasAttribute(s, row, 1, 80, kWhiteOnMagenta))
        << "row " << row;
  }
  for (int row : {3, 5, 15, 19, 22})
    EXPECT_EQ(BodyOf(s, row), ExpectedBody({}));
  EXPECT_EQ(BodyOf(s, 4), ExpectedBody({{34, "Modi di impiego"}}));
  for (int row = 6; row <= 14; ++row) {
    EXPECT_EQ(SpanOf(s, row).first, row == 6 ? 10 : 6) << "row " << row;
    EXPECT_LE(SpanOf(s, row).last, 75) << "row " << row;
  }
  ExpectBlock(s, 16, 3, "DECOTTO", 17);
  EXPECT_EQ(BodyOf(s, 20),
            ExpectedBody({{26, "Premere ENTER per pagina seguente"}}));
  EXPECT_EQ(BodyOf(s, 21),
            ExpectedBody({{26, "o premi M per tornare al menu ░"}}));
  // The shaded cell is the 31st character of a text that starts at column 26, so the cursor stands
  // on it at 26 + 30 = 56.
  EXPECT_EQ(s.cursor_row(), 21);
  EXPECT_EQ(s.cursor_column(), 56);
  EXPECT_TRUE(s.cursor_visible());
}

TEST(PreparationPagesTest, PageTwoRows) {
  MemoryConsole m;
  m.script.AddTyped("xk");
  const Visit run = RunPreparations(m);
  // Without a second wait page_two is still a default screen, and the row checks would fail for a
  // misleading reason.
  ASSERT_TRUE(run.saw_page_two);
  const TextScreen& s = run.page_two;
  ExpectFramedPage(s, kWhiteOnMagenta);
  for (int row : {1, 24, 25}) {
    EXPECT_EQ(s.RowText(row), std::string(80, ' '));
    EXPECT_TRUE(testing::RunHasAttribute(s, row, 1, 80, kWhiteOnMagenta));
  }
  for (int row : {3, 5, 10, 14, 20, 22}) {
    EXPECT_EQ(BodyOf(s, row), ExpectedBody({})) << "row " << row;
  }
  EXPECT_EQ(BodyOf(s, 4), ExpectedBody({{30, "Modi di impiego  (2)"}}));
  // The blocks fill rows 6-9, 11-13 and 15-19, between the blank rows 10, 14 and 20 checked above.
  ExpectBlock(s, 6, 4, "INFUSO", 16);
  ExpectBlock(s, 11, 3, "SCIROPPO", 16);
  ExpectBlock(s, 15, 5, "SUCCO", 16);
  EXPECT_EQ(BodyOf(s, 21),
            ExpectedBody({{28, "Premere ENTER per tornare al menu"}}));
  EXPECT_FALSE(s.cursor_visible());
}

struct AnswerCase {
  const char* name;
  Key key;
  bool page_two;
};

class PreparationAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(PreparationAnswerTest, MGoesBackAnythingElseToPageTwo) {
  const AnswerCase& c = GetParam();
  MemoryConsole m;
  m.script.AddKey(c.key);
  m.script.AddKey(Key::Extended(scan::kDown));  // leaves page 2
  m.script.AddTyped("7");
  const Visit run = RunPreparations(m);
  EXPECT_EQ(run.saw_page_two, c.page_two);
  // The next unread key shows how many were taken: after M the Down key is still there, while any
  // other answer spends Down on leaving page two and leaves the 7.
  EXPECT_EQ(m.keys.ReadKey(),
            c.page_two ? Key::Char('7') : Key::Extended(scan::kDown))
      << "no key beyond the page's own is taken";
  if (c.page_two) {
    // The last page is cleared in white on magenta.
    for (const Cell& cell : m.screen.cells()) {
      // ASSERT stops at the first wrong cell instead of reporting up to 2000 of them.
      ASSERT_EQ(cell, (Cell{' ', kWhiteOnMagenta}));
    }
  } else {
    // Back to the menu with the page still shown and the typed letter, in
    // upper case, still in the field's cell (row 21, column 56).
    EXPECT_EQ(ScreenText(m.screen, 21, 26, 56),
              "o premi M per tornare al menu M");
    EXPECT_EQ(ScreenText(m.screen, 20, 26, 58),
              "Premere ENTER per pagina seguente");
    EXPECT_FALSE(m.screen.cursor_visible());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PreparationAnswerTest,
    ::testing::Values(AnswerCase{"UpperM", Key::Char('M'), false},
                      AnswerCase{"LowerM", Key::Char('m'), false},
                      AnswerCase{"Enter", Key::Char(keycode::kEnter), true},
                      AnswerCase{"Escape", Key::Char(keycode::kEscape), true},
                      AnswerCase{"OtherLetter", Key::Char('n'), true},
                      AnswerCase{"Digit", Key::Char('1'), true},
                      AnswerCase{"Blank", Key::Char(' '), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quirnaldo
