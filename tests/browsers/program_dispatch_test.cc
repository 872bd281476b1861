/*
 * Runs the whole program from its main menu into five record browsers, which ties each menu option
 * to its data file, record length and page position. A case types the option, moves the bar, opens
 * a page and then goes back out through list and menu. The screens are recorded at each wait and
 * checked once the program has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "support/record_bytes.h"
#include "support/scripted_keys.h"
#include "support/temp_folder.h"
#include "support/test_keys.h"
#include "support/wait_recorder.h"

namespace quirnaldo {
namespace {

using testing::MarkerField;
using testing::MarkerRecord;
using testing::MemoryConsole;
using testing::Records;
using testing::ScreenText;
using testing::WaitRecorder;

using testing::kDown;
using testing::kEnter;
using testing::kRight;
using testing::kUp;

class ProgramDispatchTest : public testing::TempFolderTest {};

// Each browser option from the main menu, down to a record page and back:
// the page shows the record chosen, and M brings the whole menu back.
TEST_F(ProgramDispatchTest, MenuOptionsReachTheirRecordPages) {
  struct Case {
    char choice;
    std::string file;
    int length;
    std::vector<int> widths;
    // Option 6 needs one key more than its moves, because a note comes before its list.
    std::vector<Key> keys;  // on the list, up to the page
    int row;                // where the page shows "N. ## - " and the name
    int column;
    std::string number;
  };
  const Case cases[] = {
      {'2', "FRUTTA.DAT", 730, {15}, {kDown, kDown, kEnter}, 2, 23, " 3"},
      {'3', "CARAFRU.DAT", 120, {40}, {Key::Char('p'), kEnter}, 3, 8, "27"},
      {'4', "AFFEFRU.DAT", 125, {35}, {kRight, kEnter}, 3, 5, "14"},
      {'5', "Elecofru.dat", 100, {20}, {kUp, kEnter}, 3, 8, "27"},
      {'6',
       "CAREFRU.DAT",
       600,
       {15},
       {Key::Char('x'), kDown, kEnter},
       2,
       2,
       " 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("option ") + c.choice);
    auto record = [&](int n) {
      return MarkerRecord(c.widths, c.length, static_cast<char>('a' + n));
    };
    testing::WriteFileBytes(c.file, Records(52, record));
    MemoryConsole m(DisplayKind::kMonochrome);
    WaitRecorder seen(m);
    m.script.AddKey(Key::Char(c.choice));
    for (const Key& key : c.keys) m.script.AddKey(key);
    // The x leaves the page, m the list and 8 the main menu, which ends RunProgram.
    m.script.AddTyped("xm8");
    EXPECT_EQ(RunProgram(m.console), 0);
    EXPECT_EQ(m.script.bursts_left(), 0u);
    // Wait 0 is the main menu, answered by the option. The keys of the case follow, so the page is
    // at keys + 1, the list again at keys + 2 and the menu at keys + 3.
    ASSERT_EQ(seen.waits(), c.keys.size() + 4);
    const int n = std::stoi(c.number);
    const TextScreen& page = seen.Screen(c.keys.size() + 1);
    const std::string name = MarkerField(c.widths[0], 'a' + n);
    EXPECT_EQ(ScreenText(page, c.row, c.column,
                         c.column + 7 + static_cast<int>(name.size())),
              "N. " + c.number + " - " + name);
    const TextScreen& menu = seen.Screen(c.keys.size() + 3);
    EXPECT_EQ(ScreenText(menu, 5, 34, 48), "MENU PRINCIPALE");
  }
}

}  // namespace
}  // namespace quirnaldo
