/*
 * Checks the selection grid: where its bar stands after each key, which keys end the choice and
 * with what result, and which specs are refused as broken. The table of lists states the layouts
 * in screen terms, apart from the GridSpec given to Choose, so a wrong spec shows as a bar in the
 * wrong place. Walks are checked from inside the wait callback, while Choose is still running,
 * first in the screen's attributes and then in the look of a terminal model fed by the renderer.
 * Every walk is repeated in each display mode.
 */
#include "browsers/selection_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browsers/list_grids.h"
#include "support/display_modes.h"
#include "support/scripted_keys.h"
#include "support/test_keys.h"
#include "vt/renderer.h"
#include "vt/terminal_model.h"

namespace quirnaldo {
namespace {

using testing::DisplayMode;
using testing::kDisplayModes;
using testing::MemoryConsole;
using testing::ModelStyle;
using testing::TerminalModel;

using testing::kDown;
using testing::kEnter;
using testing::kLeft;
using testing::kRight;
using testing::kSpace;
using testing::kUp;

// Where each list's bar stands on the screen, in 1-based screen rows and
// columns as the list screens are laid out.
struct ScreenColumns {
  int first;
  int last;
};
// What the tests expect of one list. Attributes hold the background in the high four bits and the
// text colour in the low four.
struct ListBars {
  const char* name;
  const GridSpec* spec;
  int first_row;  // screen row of entry 1
  int rows;       // entries per column
  std::vector<ScreenColumns> columns;
  uint8_t bar;
  uint8_t normal;
  // Added to the entry on the page to give the number confirmed: a second page has entries 1 to 26
  // but confirms 27 to 52.
  int offset;
};

const ListBars kLists[] = {
    {"fruits",
     &kFruitGrid,
     5,
     15,
     {{5, 23}, {33, 51}, {58, 76}},
     0x61,
     0x1E,
     0},
    {"characteristics page 1",
     &kCharacteristicGrids[0],
     6,
     13,
     {{5, 38}, {39, 76}},
     0x62,
     0x2E,
     0},
    {"characteristics page 2",
     &kCharacteristicGrids[1],
     6,
     13,
     {{5, 40}, {41, 75}},
     0x62,
     0x2E,
     26},
    {"ailments page 1",
     &kAilmentGrids[0],
     6,
     13,
     {{5, 38}, {41, 70}},
     0x25,
     0x5A,
     0},
    {"ailments page 2",
     &kAilmentGrids[1],
     6,
     13,
     {{5, 36}, {41, 68}},
     0x25,
     0x5A,
     26},
    {"elements",
     &kElementGrid,
     8,
     9,
     {{6, 26}, {29, 49}, {56, 76}},
     0x63,
     0x3E,
     0},
    {"element profiles",
     &kElementProfileGrid,
     8,
     9,
     {{6, 26}, {29, 49}, {56, 76}},
     0x74,
     0x4F,
     0},
};

// A name that is not in the table throws and so fails the test, instead of letting it walk some
// other list.
const ListBars& List(const std::string& name) {
  for (const ListBars& list : kLists) {
    if (name == list.name) return list;
  }
  throw std::invalid_argument(name);
}

int EntryCount(const ListBars& list) {
  return list.rows * static_cast<int>(list.columns.size());
}

// A list screen stand-in: text everywhere, in the list's colours as the
// screen's display kind gives them.
void DrawList(TextScreen& screen, const ListBars& list) {
  screen.SetColors(list.normal & 0x0F, list.normal >> 4);
  screen.ClearScreen();
  // Each row gets a letter of its own, from B on row 1 to Y on row 24, so text moved from one row
  // to another shows when the cells are compared.
  for (int row = 1; row <= 24; ++row) {
    std::string line(80, static_cast<char>('A' + row));
    line[0] = static_cast<char>('0' + row % 10);
    screen.MoveCursor(row, 1);
    screen.Write(line);
  }
  screen.MoveCursor(25, 1);
  screen.Write(std::string(79, 'z'));
}

// Entries run down one column and then the next. Entry 17 of the fruits has index 16: 16 / 15
// picks the second column and 16 % 15 the second row, which is screen row 6, columns 33 to 51. The
// entry must be on the list, because the column is looked up without a bounds check.
bool InBar(const ListBars& list, int entry, int row, int column) {
  const int index = entry - 1;
  const ScreenColumns span = list.columns[index / list.rows];
  return row == list.first_row + index % list.rows && column >= span.first &&
         column <= span.last;
}

// Empty when the bar covers exactly entry `entry` of the list and every
// other cell keeps the attribute it had before the bar came; else what is
// wrong.
std::string BarProblem(const TextScreen& screen, const ListBars& list,
                       int entry, const TextScreen& before) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      // Cells off the bar are held against the earlier screen and not against list.normal, since
      // the display kind decides which attributes the list's colours become.
      const uint8_t want = InBar(list, entry, row, column)
                               ? list.bar
                               : before.At(row, column).attribute;
      if (screen.At(row, column).attribute != want) {
        return "entry " + std::to_string(entry) + ": cell row " +
               std::to_string(row) + " column " + std::to_string(column) +
               " has " + std::to_string(screen.At(row, column).attribute);
      }
    }
  }
  return "";
}

std::vector<Key> Repeat(int count, Key key) {
  return std::vector<Key>(count, key);
}

std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A walk of the bar: the keys and the entry the bar stands on after each.
struct Step {
  Key key;
  int entry;
};

// Empty when the terminal shows every cell off the bar as it looked before
// the bar came; else the first cell that differs.
std::string LookProblem(const TerminalModel& shown, const ListBars& list,
                        int entry, const TerminalModel& before) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      // The bar is meant to look different, so its own cells are left to BarProblem.
      if (InBar(list, entry, row, column)) continue;
      // The model counts rows and columns from 0, the screen from 1.
      const ModelStyle& now = shown.At(row - 1, column - 1).style;
      const ModelStyle& then = before.At(row - 1, column - 1).style;
      if (now != then) {
        return "entry " + std::to_string(entry) + ": cell row " +
               std::to_string(row) + " column " + std::to_string(column) +
               " looks different" + (now.reverse ? " (reverse)" : "") +
               (now.bold ? " (bold)" : "");
      }
    }
  }
  return "";
}

// Runs the grid over the stand-in list in one display mode. At each wait
// the screen must show the bar on the expected entry, every other cell as
// it was before the bar came, in the screen's attributes and in the look
// the terminal gives them, with the text untouched; the final Enter must
// confirm that entry.
void WalkIn(const DisplayMode& mode, const ListBars& list,
            const std::vector<Step>& steps) {
  SCOPED_TRACE(std::string(list.name) + " in " + mode.name);
  MemoryConsole m(mode.kind);
  DrawList(m.screen, list);
  // Copied after the list is drawn and before Choose paints the first bar, so it shows the list
  // with no bar at all.
  const TextScreen before = m.screen;
  Renderer renderer(mode.colours, GraphicsProtocol::kHalfBlocks);
  renderer.SetGeometry({80, 25, 8, 16});
  TerminalModel shown(80, 25);
  // One model takes all the frames in turn. A cell that the bar has left and that no later frame
  // paints back would keep the bar's look and be found by LookProblem.
  shown.Feed(renderer.Frame(m.screen));
  const TerminalModel look_before = shown;
  size_t wait = 0;
  m.script.OnWait([&] {
    // Wait 0 comes before any key, with the bar on entry 1. Wait k comes after k keys, so its
    // entry is in steps[k - 1].
    const int entry = wait == 0 ? 1 : steps[wait - 1].entry;
    EXPECT_EQ(BarProblem(m.screen, list, entry, before), "")
        << "after key " << wait;
    shown.Feed(renderer.Frame(m.screen));
    EXPECT_EQ(LookProblem(shown, list, entry, look_before), "")
        << "after key " << wait;
    for (int cell = 0; cell < TextScreen::kCells; ++cell) {
      ASSERT_EQ(m.screen.cells()[cell].character,
                before.cells()[cell].character);
    }
    ++wait;
  });
  for (const Step& step : steps) m.script.AddKey(step.key);
  m.script.AddKey(kEnter);
  const int last = steps.empty() ? 1 : steps.back().entry;
  // Enter confirms the last entry of the walk plus the page's offset: entry 14 on a second page
  // gives 14 + 26 = 40.
  EXPECT_EQ(Choose(m.console, *list.spec),
            GridResult::Confirmed(last + list.offset));
  // There is one wait for each step and one for Enter. The checks live in the callback, so a
  // smaller count would mean that some never ran.
  EXPECT_EQ(wait, steps.size() + 1);
}

void Walk(const ListBars& list, const std::vector<Step>& steps) {
  for (const DisplayMode& mode : kDisplayModes) WalkIn(mode, list, steps);
}

// Pairs keys and entries by position. The entries must be at least as many as the keys, whose
// count alone bounds the loop.
std::vector<Step> Path(const std::vector<Key>& keys,
                       const std::vector<int>& entries) {
  std::vector<Step> steps;
  for (size_t i = 0; i < keys.size(); ++i)
    steps.push_back({keys[i], entries[i]});
  return steps;
}

TEST(SelectionGridTest, DownWalksEverySpanAndWrapsToEntryOne) {
  for (const ListBars& list : kLists) {
    std::vector<Step> steps;
    for (int entry = 2; entry <= EntryCount(list); ++entry) {
      steps.push_back({kDown, entry});
    }
    steps.push_back({kDown, 1});
    Walk(list, steps);
  }
}

TEST(SelectionGridTest, UpAndSpaceWalkInNumberOrder) {
  for (const ListBars& list : kLists) {
    const int n = EntryCount(list);
    // For the 45 fruits this is 45, 44, 45, 1, 2: Up wraps backwards from entry 1, and Space moves
    // forward as Down does, with the same wrap.
    Walk(list, Path({kUp, kUp, kSpace, kSpace, kSpace}, {n, n - 1, n, 1, 2}));
  }
}

TEST(SelectionGridTest, ColumnEndsAndWraps) {
  struct Case {
    const char* list;
    std::vector<Key> keys;
    std::vector<int> entries;
  };
  // Left and Right keep the row and move by the entries of one column, wrapping at the outer
  // columns: among the fruits Right goes 10, 25, 40 and back to 10. With two columns both keys
  // lead to the same entry, so 1 and 14 alternate.
  const Case cases[] = {
      // Down off the foot of a column, Up off the top of the next.
      {"fruits",
       Repeat(15, kDown) + std::vector{kUp, kDown},
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 15, 16}},
      {"fruits",
       Repeat(9, kDown) + std::vector{kRight, kRight, kRight},
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 40, 10}},
      {"fruits",
       Repeat(4, kDown) + std::vector{kLeft, kLeft, kLeft},
       {2, 3, 4, 5, 35, 20, 5}},
      {"fruits", {kLeft, kRight, kUp, kRight}, {31, 1, 45, 15}},
      {"characteristics page 1",
       Repeat(4, kDown) + std::vector{kRight, kRight, kLeft},
       {2, 3, 4, 5, 18, 5, 18}},
      {"characteristics page 1",
       Repeat(12, kDown) + std::vector{kDown, kUp},
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 13}},
      {"characteristics page 1", {kRight, kLeft, kUp, kLeft}, {14, 1, 26, 13}},
      {"characteristics page 2", {kRight, kLeft, kUp, kDown}, {14, 1, 26, 1}},
      {"ailments page 1", {kRight, kLeft, kLeft, kRight}, {14, 1, 14, 1}},
      {"ailments page 2", {kLeft, kRight, kUp, kUp}, {14, 1, 26, 25}},
      {"elements", {kLeft, kLeft, kLeft, kRight}, {19, 10, 1, 10}},
      {"elements",
       Repeat(9, kDown) + std::vector{kRight, kRight, kLeft},
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 1, 19}},
      {"elements",
       Repeat(8, kUp) + std::vector{kRight, kLeft, kLeft},
       {27, 26, 25, 24, 23, 22, 21, 20, 2, 20, 11}},
      {"element profiles", {kUp, kRight, kLeft}, {27, 9, 27}},
  };
  for (const Case& c : cases) Walk(List(c.list), Path(c.keys, c.entries));
}

TEST(SelectionGridTest, IgnoredKeysTouchNoCell) {
  const std::vector<Key> ignored = {
      Key::Char(keycode::kEscape), Key::Char(keycode::kTab),
      Key::Char(keycode::kBackspace), Key::Char('5'), Key::Char('x'),
      Key::Char('Q'), Key::Char(3), Key::Char(10), Key::Char(0),
      Key::Extended(scan::kHome), Key::Extended(scan::kEnd),
      Key::Extended(scan::kPageUp), Key::Extended(scan::kPageDown),
      Key::Extended(scan::kF1), Key::Extended(scan::kF12),
      Key::Extended(scan::kInsert), Key::Extended(scan::kDelete),
      // Scan codes equal to the codes of the space bar, m and Enter.
      Key::Extended(' '), Key::Extended('m'), Key::Extended(keycode::kEnter),
      // A typed character that CP437 lacks.
      Key::Extended(scan::kNoPcCharacter)};
  for (const ListBars& list : kLists) {
    SCOPED_TRACE(list.name);
    std::vector<Key> keys = ignored;
    // P belongs to the ignored keys only on lists without a page key. On the others it would end
    // the choice before Enter.
    if (!list.spec->page_key)
      keys = keys + std::vector{Key::Char('P'), Key::Char('p')};
    MemoryConsole m;
    DrawList(m.screen, list);
    // Each wait checks that the key before it repainted nothing, then marks
    // every cell again for the next key.
    constexpr uint8_t kMark = 0x77;
    int wait = 0;
    m.script.OnWait([&] {
      // The first wait follows the painting of the first bar and not a key, so there is nothing to
      // check yet. The last wait, the one Enter answers, covers the last ignored key.
      if (wait++ > 0) {
        for (const Cell& cell : m.screen.cells()) {
          ASSERT_EQ(cell.attribute, kMark) << "key " << wait - 1;
        }
      }
      m.screen.PaintAttribute(0, 0, 80, 25, kMark);
    });
    for (const Key& key : keys) m.script.AddKey(key);
    m.script.AddKey(kEnter);
    EXPECT_EQ(Choose(m.console, *list.spec),
              GridResult::Confirmed(1 + list.offset));
    EXPECT_EQ(wait, static_cast<int>(keys.size()) + 1);
  }
}

TEST(SelectionGridTest, EndingKeys) {
  struct Case {
    const char* list;
    std::vector<Key> keys;
    GridResult result;
  };
  // Confirmed numbers count across both pages: Right on the second page goes to entry 14, which
  // gives 40. Where a list has no page key, P and p are passed over and the keys after them still
  // work.
  const Case cases[] = {
      {"fruits", {Key::Char('M')}, GridResult::BackToMenu()},
      {"fruits", {kDown, kRight, Key::Char('m')}, GridResult::BackToMenu()},
      {"fruits", {kUp, kEnter}, GridResult::Confirmed(45)},
      {"fruits",
       {Key::Char('P'), Key::Char('p'), kDown, kEnter},
       GridResult::Confirmed(2)},
      {"characteristics page 1", {Key::Char('P')}, GridResult::ChangePage()},
      {"characteristics page 1",
       {kDown, Key::Char('p')},
       GridResult::ChangePage()},
      {"characteristics page 1", Repeat(6, kDown) + std::vector{kEnter},
       GridResult::Confirmed(7)},
      {"characteristics page 2", {kEnter}, GridResult::Confirmed(27)},
      {"characteristics page 2", {kRight, kEnter}, GridResult::Confirmed(40)},
      {"characteristics page 2", {kUp, kEnter}, GridResult::Confirmed(52)},
      {"characteristics page 2", {Key::Char('m')}, GridResult::BackToMenu()},
      {"ailments page 1", {Key::Char('p')}, GridResult::ChangePage()},
      {"ailments page 2", {kUp, Key::Char('P')}, GridResult::ChangePage()},
      {"ailments page 2", {kLeft, kEnter}, GridResult::Confirmed(40)},
      {"elements", {Key::Char('p'), kLeft, kEnter}, GridResult::Confirmed(19)},
      {"elements",
       {kDown, kDown, kDown, kDown, kEnter},
       GridResult::Confirmed(5)},
      {"element profiles", {Key::Char('M')}, GridResult::BackToMenu()},
      {"element profiles",
       {Key::Char('P'), kUp, kEnter},
       GridResult::Confirmed(27)},
  };
  for (const Case& c : cases) {
    const ListBars& list = List(c.list);
    SCOPED_TRACE(c.list);
    MemoryConsole m;
    DrawList(m.screen, list);
    for (const Key& key : c.keys) m.script.AddKey(key);
    EXPECT_EQ(Choose(m.console, *list.spec), c.result);
    // A key left over would mean that Choose ended before the last key of the case.
    EXPECT_EQ(m.script.bursts_left(), 0u) << "keys left over";
  }
}

TEST(SelectionGridTest, LeavesTheBarPaintedAtTheEnd) {
  const ListBars& list = List("ailments page 1");
  MemoryConsole m;
  DrawList(m.screen, list);
  m.script.AddKey(kRight);
  m.script.AddKey(Key::Char('m'));
  // In this copy no entry has the bar yet, so the check below also requires that entry 1 got its
  // own colours back when the bar moved to 14.
  const TextScreen before = m.screen;
  ASSERT_EQ(Choose(m.console, *list.spec), GridResult::BackToMenu());
  EXPECT_EQ(BarProblem(m.screen, list, 14, before), "");
}

TEST(SelectionGridTest, SoundnessCheckRefusesBrokenLists) {
  // Each break starts again from a sound spec, so a single broken rule must be enough for a
  // refusal. The third bar starts at column 56, and its sound width of 21 ends it at column 76.
  GridSpec spec = kElementGrid;
  EXPECT_TRUE(IsSound(spec));
  spec.bar_widths[2] = 22;  // the third column's bar would reach column 77
  EXPECT_FALSE(IsSound(spec));
  spec = kElementGrid;
  spec.entry_count = 26;  // the last column would have a hole
  EXPECT_FALSE(IsSound(spec));
  spec = kFruitGrid;
  // Rows in the spec count from 0, so entry 15 would land on 11 + 14 = 25, one past the last row.
  spec.first_row = 11;  // entry 15 would stand below row 25
  EXPECT_FALSE(IsSound(spec));
}

}  // namespace
}  // namespace quirnaldo
