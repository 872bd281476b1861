// A walk through every option of the program and every record of every
// browser, on the data built from the shipped sources: the program never
// changes a data file, and a missing one is the only file that appears.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/splash_screen.h"
#include "quirnaldo_dat/tool.h"
#include "support/picture_fixture.h"
#include "support/scripted_keys.h"
#include "support/temp_folder.h"
#include "support/test_keys.h"

namespace quirnaldo {
namespace {

namespace fs = std::filesystem;
using testing::Burst;
using testing::MemoryConsole;
using testing::ReadFileBytes;
using testing::ScreenText;

constexpr const char* kDataFiles[] = {
    "FRUTTA.DAT", "CARAFRU.DAT", "AFFEFRU.DAT", "Elecofru.dat", "CAREFRU.DAT"};

using testing::kAnyKey;
using testing::kDown;
using testing::kEnter;

// What a file is: its bytes and when it was last written.
struct FileState {
  std::string bytes;
  int64_t modified_ns;
  friend bool operator==(const FileState&, const FileState&) = default;
};

std::map<std::string, FileState> FolderState() {
  std::map<std::string, FileState> state;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    struct stat status;
    EXPECT_EQ(stat(name.c_str(), &status), 0) << name;
    state[name] = {ReadFileBytes(name),
                   int64_t{status.st_mtim.tv_sec} * 1'000'000'000 +
                       status.st_mtim.tv_nsec};
  }
  return state;
}

// A page the walk must reach: at the wait that follows its key, the screen
// shows `text` at `row`, `column`.
struct Stop {
  int row;
  int column;
  std::string text;
};

// The key script of the walk, and the pages it must pass.
class Walk {
 public:
  void Key(quirnaldo::Key key) { bursts_.push_back({key}); }
  void Keys(int count, quirnaldo::Key key) {
    for (int i = 0; i < count; ++i) Key(key);
  }
  // The next key leads to a page that shows `text`.
  void KeyTo(quirnaldo::Key key, Stop stop) {
    Key(key);
    // The wait after this key is number bursts_.size() + 1, counted from 1.
    stops_[static_cast<int>(bursts_.size()) + 1] = std::move(stop);
  }

  // Entries `first` to `last` of a list, each from the bar on the list's
  // first entry of its page: `page_key` (if any) first, Downs, Enter, then
  // `after` keys on the page (and what follows it) back to the list.
  void Entries(int first, int last, int page_first, bool with_page_key,
               Stop (*page)(int), int after) {
    for (int n = first; n <= last; ++n) {
      if (with_page_key) Key(quirnaldo::Key::Char('p'));
      Keys(n - page_first, kDown);
      KeyTo(kEnter, page(n));
      Keys(after, kAnyKey);
    }
  }

  std::vector<Burst>& bursts() { return bursts_; }
  const std::map<int, Stop>& stops() const { return stops_; }

 private:
  std::vector<Burst> bursts_;
  std::map<int, Stop> stops_;
};

std::string Number(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "N. %2d -", n);
  return text;
}

Stop FruitPage(int n) { return {2, 23, Number(n)}; }
Stop CharacteristicPage(int n) { return {3, 8, Number(n)}; }
Stop AilmentPage(int n) { return {3, 5, Number(n)}; }
Stop ElementPage(int n) { return {3, 8, Number(n)}; }
Stop ProfilePage(int n) { return {2, 2, Number(n)}; }
Stop Refusal(int) { return {1, 1, "Numero di codice errato."}; }

// Options 1 to 7 in order, every record of every browser, then 8. With
// `whole_profiles` false the profiles file holds no whole record and every
// profile is refused (the note then comes back and takes a key).
Walk EveryOptionAndRecord(bool whole_profiles) {
  Walk walk;
  walk.Key(kAnyKey);  // the start-up picture
  walk.Key(Key::Char('1'));
  walk.Keys(2, kAnyKey);
  walk.Key(Key::Char('2'));
  walk.Entries(1, 45, 1, false, FruitPage, 1);
  walk.Key(Key::Char('m'));
  for (char option : {'3', '4'}) {
    Stop (*page)(int) = option == '3' ? CharacteristicPage : AilmentPage;
    walk.Key(Key::Char(option));
    walk.Entries(1, 26, 1, false, page, 1);
    walk.Entries(27, 52, 27, true, page, 1);
    walk.Key(Key::Char('m'));
  }
  walk.Key(Key::Char('5'));
  walk.Entries(1, 27, 1, false, ElementPage, 1);
  walk.Key(Key::Char('m'));
  walk.Key(Key::Char('6'));
  walk.Key(kAnyKey);  // the note
  walk.Entries(1, 27, 1, false, whole_profiles ? ProfilePage : Refusal,
               whole_profiles ? 1 : 2);
  walk.Key(Key::Char('m'));
  walk.Key(Key::Char('7'));
  walk.Key(kEnter);
  walk.Key(kAnyKey);
  walk.Key(Key::Char('8'));
  return walk;
}

// Runs the walk on the colour display; every stop must show its page. No
// screen ever puts anything on row 25, nor the cursor, whenever the
// terminal is sent the screen: a terminal of 24 rows shows each whole.
void RunWalk(Walk walk) {
  MemoryConsole m(DisplayKind::kColour);
  int reached = 0;
  int row_25_used = 0;
  m.script.OnFetch([&] {
    if (m.screen.mode() != VideoMode::kText) return;
    const bool cursor_there =
        m.screen.cursor_visible() && m.screen.cursor_row() == 25;
    if (!testing::RowIsBlank(m.screen, 25) || cursor_there) ++row_25_used;
  });
  m.script.OnWait([&] {
    const auto stop = walk.stops().find(m.script.waits());
    if (stop == walk.stops().end()) return;
    const Stop& s = stop->second;
    const int last = s.column + static_cast<int>(s.text.size()) - 1;
    EXPECT_EQ(ScreenText(m.screen, s.row, s.column, last), s.text)
        << "wait " << m.script.waits();
    ++reached;
  });
  for (Burst& burst : walk.bursts()) m.script.Add(std::move(burst));
  EXPECT_EQ(RunProgram(m.console), 0);
  EXPECT_EQ(m.script.bursts_left(), 0u);
  EXPECT_EQ(reached, static_cast<int>(walk.stops().size()));
  EXPECT_EQ(row_25_used, 0) << "looks for a key with row 25 in use";
  EXPECT_GT(m.script.polls() + m.script.waits(), 1000);
}

class DataWalkTest : public testing::TempFolderTest {
 protected:
  // The data files compiled from the shipped sources, and a picture.
  void SetUp() override {
    TempFolderTest::SetUp();
    const char* source = std::getenv("QUIRNALDO_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QUIRNALDO_SOURCE_DIR is not set";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(
        data::RunTool({"build", std::string(source) + "/data", "."}, out, err),
        data::kExitOk)
        << err.str();
    testing::WriteFileBytes(
        std::string(kSplashPictureFile),
        testing::ScreenImageBytes(0xB800, 0, 16384,
                                  testing::PatternedPictureData()));
  }
};

TEST_F(DataWalkTest, EveryOptionAndRecordLeavesEveryFileAsItWas) {
  const auto before = FolderState();
  for (const char* name : kDataFiles) {
    ASSERT_TRUE(before.contains(name)) << name;
    ASSERT_FALSE(before.at(name).bytes.empty()) << name;
  }
  RunWalk(EveryOptionAndRecord(/*whole_profiles=*/true));
  EXPECT_TRUE(FolderState() == before) << "a file changed or appeared";
}

TEST_F(DataWalkTest, MissingFilesAreTheOnlyOnesThatAppearAndEmpty) {
  for (const char* name : kDataFiles) fs::remove(name);
  const auto before = FolderState();
  RunWalk(EveryOptionAndRecord(/*whole_profiles=*/false));
  auto after = FolderState();
  for (const char* name : kDataFiles) {
    ASSERT_TRUE(after.contains(name)) << name << " was not created";
    EXPECT_EQ(after.at(name).bytes, "") << name;
    after.erase(name);
  }
  EXPECT_TRUE(after == before) << "another file changed or appeared";
}

}  // namespace
}  // namespace quirnaldo
