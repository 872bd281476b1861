/*
 * Checks how compiled terminfo entries are read and how they are found on disk. Entry and
 * WithStrings build entries byte by byte, and the first tests hand these straight to
 * MaxColorsOfEntry and EntryMovesCursor. The fixture writes the same kind of entries into a
 * temporary tree, where DescribeTerminal must find them by name through an ordered list of
 * directories. The last two tests take that list from TerminfoDirectories, once to read the
 * machine's own entries and once to check how the environment orders it.
 */
#include "platform/terminfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quirnaldo {
namespace {

// The magic number opens an entry and sets the width of its numbers: 16 bits for the legacy form,
// 32 for the extended one. Header fields and string offsets are 16 bits in both.
constexpr int kLegacy = 0432;
constexpr int kExtended = 01036;

// Low byte first: 0432 is 0x011A and becomes 1A 01. Negative markers keep their two's complement
// form, so -1 becomes FF FF.
void Put16(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

// Low byte first again: 0x1000000 becomes 00 00 00 01, a value that 16 bits could not hold.
void Put32(std::string& bytes, int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A compiled entry as tic writes it: header, names, booleans, padding to
// an even offset, numbers; then no strings.
std::string Entry(int magic, const std::string& names, int booleans,
                  const std::vector<int>& numbers) {
  std::string bytes;
  Put16(bytes, magic);
  // The size counts the NUL that ends the names.
  Put16(bytes, static_cast<int>(names.size()) + 1);
  Put16(bytes, booleans);
  Put16(bytes, static_cast<int>(numbers.size()));
  // The number of string offsets and the size of the string table; WithStrings later overwrites
  // the first of them.
  Put16(bytes, 0);
  Put16(bytes, 0);
  bytes += names;
  bytes += '\0';
  bytes.append(booleans, '\1');
  // The header is 12 bytes, so names and booleans decide the parity. "ab" with 2 booleans ends at
  // 12 + 3 + 2 = 17 and gets one byte of padding.
  if (bytes.size() % 2 != 0) bytes += '\0';
  for (int n : numbers) {
    magic == kLegacy ? Put16(bytes, n) : Put32(bytes, n);
  }
  return bytes;
}

// Numbers with max_colors (index 13) set to `colours`.
std::vector<int> Numbers(int colours, int count = 15) {
  // -1 marks a capability as absent.
  std::vector<int> numbers(count, -1);
  numbers[0] = 80;
  // With 13 numbers the last index is 12, so `colours` has no place and is left out.
  if (count > 13) numbers[13] = colours;
  return numbers;
}

TEST(TerminfoEntryTest, ReadsMaxColors) {
  struct Case {
    const char* name;
    std::string entry;
    // nullopt means the bytes are no usable entry; 0 means a valid entry that gives no colours.
    std::optional<int> colours;
  };
  const Case cases[] = {
      {"legacy 8", Entry(kLegacy, "xterm|xterm", 38, Numbers(8)), 8},
      {"legacy, odd names and booleans padded",
       Entry(kLegacy, "ab", 2, Numbers(16)), 16},
      {"extended 256", Entry(kExtended, "xterm-256color", 38, Numbers(256)),
       256},
      {"extended, beyond 16 bits",
       Entry(kExtended, "direct", 38, Numbers(0x1000000)), 0x1000000},
      {"monochrome 2", Entry(kLegacy, "mono", 5, Numbers(2)), 2},
      // A description without a count describes a terminal without colours.
      {"absent", Entry(kLegacy, "vt100", 10, Numbers(-1)), 0},
      {"cancelled", Entry(kLegacy, "vt100", 10, Numbers(-2)), 0},
      {"too few numbers", Entry(kLegacy, "vt52", 3, Numbers(8, 13)), 0},
      {"bad magic", Entry(0x1234, "xterm", 38, Numbers(8)), std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaxColorsOfEntry(c.entry), c.colours) << c.name;
  }
  // The numbers take the last 30 bytes, and max_colors is bytes 26 and 27 of those. Cutting 3
  // leaves 27, so its high byte is gone and the count cannot be read.
  const std::string whole = Entry(kLegacy, "xterm", 38, Numbers(8));
  EXPECT_EQ(MaxColorsOfEntry(whole.substr(0, whole.size() - 3)), std::nullopt)
      << "cut short";
}

// `entry` given `count` string offsets, `cursor_address` (index 10) at
// `cup` and the others absent.
std::string WithStrings(std::string entry, int count, int cup) {
  // Bytes 8 and 9 are the fifth header field, the number of string offsets.
  entry[8] = static_cast<char>(count & 0xFF);
  entry[9] = static_cast<char>((count >> 8) & 0xFF);
  // Appending works only because Entry ends with the numbers, just where the offsets belong. With
  // a count of 10 the loop stops at index 9 and `cup` is never written.
  for (int i = 0; i < count; ++i) Put16(entry, i == 10 ? cup : -1);
  return entry;
}

TEST(TerminfoEntryTest, TellsWhetherTheCursorCanBePlaced) {
  struct Case {
    const char* name;
    std::string entry;
    std::optional<bool> moves;
  };
  // An offset of 0 or more means the capability is given, -1 absent and -2 cancelled. The string
  // table stays empty, so the answer rests on the offset alone. In the cut entry the offsets begin
  // at byte 52, so 60 bytes hold only four of them and index 10 is out of reach.
  const Case cases[] = {
      {"legacy, cup given",
       WithStrings(Entry(kLegacy, "vt100", 3, Numbers(8)), 30, 0), true},
      {"extended, cup given",
       WithStrings(Entry(kExtended, "xterm", 38, Numbers(256)), 30, 12), true},
      {"cup absent", WithStrings(Entry(kLegacy, "dumb", 3, {80}), 30, -1),
       false},
      {"cup cancelled", WithStrings(Entry(kLegacy, "glass", 3, {80}), 30, -2),
       false},
      {"fewer strings than cup's index",
       WithStrings(Entry(kLegacy, "dumb", 3, {80}), 10, 0), false},
      {"no strings", Entry(kLegacy, "dumb", 3, {80}), false},
      {"cut short",
       WithStrings(Entry(kLegacy, "vt100", 3, Numbers(8)), 30, 0).substr(0, 60),
       std::nullopt},
      {"bad magic", WithStrings(Entry(0x1234, "x", 3, Numbers(8)), 30, 0),
       std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryMovesCursor(c.entry), c.moves) << c.name;
  }
}

class TerminfoFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's files.
    root_ = std::filesystem::temp_directory_path() /
            ("terminfo_test_" + std::to_string(getpid()));
    // An earlier run that was killed may have left a folder under the same id.
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Returns the directory to search, not the file's path, so that the result can go straight into
  // the list for DescribeTerminal.
  std::string Write(const std::string& directory, const std::string& sub,
                    const std::string& name, const std::string& entry) {
    const auto folder = root_ / directory / sub;
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the entry is complete before it
    // is looked up.
    std::ofstream(folder / name, std::ios::binary) << entry;
    return (root_ / directory).string();
  }

  std::filesystem::path root_;
};

TEST_F(TerminfoFilesTest, FindsEntriesUnderTheirLetterOrHexCode) {
  const std::string first =
      Write("one", "x", "xmono", Entry(kLegacy, "xmono", 1, Numbers(2)));
  // 78 is the hexadecimal code of 'x', the other way to name the folder for a first letter.
  const std::string second =
      Write("two", "78", "xhex", Entry(kLegacy, "xhex", 1, Numbers(88)));
  Write("two", "x", "xmono", Entry(kLegacy, "xmono", 1, Numbers(256)));
  const std::vector<std::string> directories = {first, second};
  EXPECT_EQ(DescribeTerminal("xmono", directories).max_colors,
            2);  // first folder wins
  EXPECT_EQ(DescribeTerminal("xhex", directories).max_colors, 88);
  EXPECT_EQ(DescribeTerminal("xnone", directories).max_colors, std::nullopt);
}

// A FIFO or a directory where an entry belongs is passed over at once (a
// FIFO opened for reading would wait for a writer), and the search goes on.
TEST_F(TerminfoFilesTest, OnlyRegularFilesAreEntries) {
  // This file serves only to create one/x for the directory and the FIFO.
  const std::string first = Write("one", "x", "xother", "");
  std::filesystem::create_directories(root_ / "one" / "x" / "xdir");
  ASSERT_EQ(mkfifo((root_ / "one" / "x" / "xfifo").c_str(), 0600), 0);
  const std::string second =
      Write("two", "x", "xfifo", Entry(kLegacy, "xfifo", 1, Numbers(16)));
  Write("two", "x", "xdir", Entry(kLegacy, "xdir", 1, Numbers(88)));
  const std::vector<std::string> directories = {first, second};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(DescribeTerminal("xfifo", directories).max_colors, 16);
  EXPECT_EQ(DescribeTerminal("xdir", directories).max_colors, 88);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(TerminfoFilesTest, NamesThatLeaveTheFoldersAreNotLookedUp) {
  const std::string directory =
      Write("one", "x", "xterm", Entry(kLegacy, "xterm", 1, Numbers(8)));
  Write("one", "x", "secret", Entry(kLegacy, "secret", 1, Numbers(8)));
  // Searching from inside "x" makes the first name below dangerous to join blindly:
  // one/x/./../x/secret resolves to the file just written.
  const std::vector<std::string> directories = {directory + "/x"};
  EXPECT_EQ(DescribeTerminal("../x/secret", directories).max_colors,
            std::nullopt);
  // "." would lead to a folder, and an empty name has no first letter to choose one by.
  EXPECT_EQ(DescribeTerminal(".", directories).max_colors, std::nullopt);
  EXPECT_EQ(DescribeTerminal("", directories).max_colors, std::nullopt);
}

TEST(TerminfoSystemTest, KnowsTheCommonTerminals) {
  const std::vector<std::string> directories = TerminfoDirectories();
  const std::optional<int> xterm =
      DescribeTerminal("xterm-256color", directories).max_colors;
  if (!xterm) GTEST_SKIP() << "no xterm-256color entry on this machine";
  EXPECT_EQ(*xterm, 256);
  // The entry is found but has no colour count, hence 0 and not nullopt.
  EXPECT_EQ(DescribeTerminal("vt100", directories).max_colors, 0);
  EXPECT_EQ(DescribeTerminal("xterm-256color", directories).moves_cursor, true);
  // The condition asks whether an entry was found, not whether the cursor moves; a machine without
  // "dumb" skips the check.
  if (const auto dumb = DescribeTerminal("dumb", directories).moves_cursor) {
    EXPECT_FALSE(*dumb);
  }
}

TEST(TerminfoSystemTest, SearchOrderFollowsTheEnvironment) {
  setenv("TERMINFO", "/first", 1);
  setenv("TERMINFO_DIRS", "/second::/third", 1);
  const std::vector<std::string> directories = TerminfoDirectories();
  // Unset before the first ASSERT, which could return early and leave the variables to later
  // tests.
  unsetenv("TERMINFO");
  unsetenv("TERMINFO_DIRS");
  ASSERT_GE(directories.size(), 4u);
  EXPECT_EQ(directories[0], "/first");
  // Gives the position in the list; a directory that is not in it counts as the list's size,
  // behind all the others.
  auto at = [&](const std::string& d) {
    return std::find(directories.begin(), directories.end(), d) -
           directories.begin();
  };
  EXPECT_LT(at("/second"), at("/third"));
  // The empty part stands for the system folders, searched in between.
  EXPECT_LT(at("/second"), at("/lib/terminfo"));
  EXPECT_LT(at("/lib/terminfo"), at("/third"));
}

}  // namespace
}  // namespace quirnaldo
