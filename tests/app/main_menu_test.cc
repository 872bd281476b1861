/*
 * Runs the main menu on an in-memory console fed by a key script, and checks the screen, the
 * returned choice and how many keys were waited for. Screens are looked at from the script's wait
 * callback, because the menu changes the entry field once a key is accepted. Keys are grouped in
 * bursts: those of one burst arrive together, which decides whether a key behind the choice is
 * seen with it or left for the next reader. Expected rows are built in UTF-8, the form ScreenText
 * returns.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "support/scripted_keys.h"
#include "support/test_keys.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::MemoryConsole;
using ::quirnaldo::testing::RunHasAttribute;
using ::quirnaldo::testing::ScreenText;

// Text attributes hold the background in the high four bits and the foreground in the low four:
// 0x1F is blue (1) behind white (15).
constexpr uint8_t kWhiteOnBlue = 0x1F;
constexpr uint8_t kLightRedOnBlue = 0x1C;
constexpr uint8_t kLightCyanOnBlue = 0x1B;

// Takes a string, not a char, because a box character such as "═" is three bytes in UTF-8 and
// std::string(n, c) cannot repeat it.
std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Columns are screen columns counted from 1, and the row starts at column 3. A right_column of 0
// means there is no second text.
std::string Framed(int column, std::string_view text, int right_column = 0,
                   std::string_view right = {}) {
  // Builds the expected 76-cell row from column 3, in UTF-8 with one cell a
  // character; the texts here are all one-byte-per-cell in CP437.
  std::u32string cells(76, U' ');
  // The first and last cells are screen columns 3 and 78, the two sides of the frame.
  cells.front() = U'║';
  cells.back() = U'║';
  // Works in whole characters, not bytes, so that an accented letter takes one cell and what
  // follows it stays in its column.
  auto place = [&](int col, std::string_view utf8) {
    std::u32string decoded;
    for (size_t i = 0; i < utf8.size();) {
      unsigned char c = utf8[i];
      if (c < 0x80) {
        decoded += c;
        ++i;
      } else {  // two-byte sequences only in these texts
        // Joins the low five bits of the lead byte to the low six of the next: "à" is C3 A0,
        // giving (3 << 6) | 0x20 = 0xE0.
        decoded += ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
        i += 2;
      }
    }
    // As many cells are replaced as are put in, so the row stays 76 cells wide as long as the text
    // fits. Column 36 becomes index 33.
    cells.replace(col - 3, decoded.size(), decoded);
  };
  place(column, text);
  if (right_column) place(right_column, right);
  std::string out;
  // Encodes the cells back to UTF-8. The frame's "║", U+2551, takes the three-byte branch and
  // becomes E2 95 91.
  for (char32_t c : cells) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

TEST(MainMenuTest, DrawsEveryRow) {
  MemoryConsole m;
  m.script.AddTyped("1");
  TextScreen first_frame;
  // Copies the screen at the first wait only. By the time MainMenu returns, the typed digit has
  // replaced the placeholder and the cursor is hidden.
  m.script.OnWait([&] {
    if (m.script.waits() == 1) first_frame = m.screen;
  });
  ASSERT_EQ(MainMenu(m.console), 1);
  const TextScreen& s = first_frame;
  // An empty text replaces no cells, so placing it at column 3 leaves the frame's left side whole.
  const std::string empty = Framed(3, "");
  struct Row {
    int row;
    std::string text;
  };
  const Row rows[] = {
      {2, "╔" + Repeat("═", 74) + "╗"},
      {3, empty},
      {4, Framed(36, "QUIRNALDO")},
      {5, Framed(34, "MENU PRINCIPALE")},
      {6, empty},
      {7, "╠" + Repeat("═", 74) + "╣"},
      {8, empty},
      {9, empty},
      {10, Framed(8, "1) Istruzioni", 44, "5) Elementi contenuti")},
      {11, empty},
      {12, empty},
      {13, Framed(8, "2) Proprietà singoli frutti", 44,
                  "6) Caratteristiche degli elementi")},
      {14, empty},
      {15, empty},
      {16,
       Framed(8, "3) Caratteristiche della frutta", 44, "7) Modi di impiego")},
      {17, empty},
      {18, empty},
      {19, Framed(8, "4) Affezioni curate", 44, "8) Uscita dal programma")},
      {20, empty},
      {21, "╚" + Repeat("═", 74) + "╝"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ScreenText(s, row.row, 3, 78), row.text) << "row " << row.row;
    EXPECT_EQ(ScreenText(s, row.row, 1, 2), "  ");
    EXPECT_EQ(ScreenText(s, row.row, 79, 80), "  ");
  }
  EXPECT_EQ(ScreenText(s, 1), std::string(80, ' '));
  EXPECT_EQ(ScreenText(s, 22), std::string(80, ' '));
  // Ten blanks and the 59 cells of the prompt fill columns 1 to 69, which puts the placeholder in
  // column 70, where the cursor must wait.
  EXPECT_EQ(ScreenText(s, 23),
            std::string(10, ' ') +
                " Premi il numero corrispondente all'opzione scelta (1-8) : " +
                "░" + std::string(10, ' '));
  EXPECT_EQ(ScreenText(s, 24), std::string(80, ' '));
  EXPECT_EQ(ScreenText(s, 25), std::string(80, ' '));

  // Colours: white on blue everywhere but the titles and the prompt line.
  for (int row = 1; row <= 25; ++row) {
    // Checks all 2000 cells, blanks included. The title colour covers nearly the whole inside of
    // the frame and not just the letters, and it ends one column further right on row 5 than on
    // row 4.
    for (int column = 1; column <= 80; ++column) {
      uint8_t want = kWhiteOnBlue;
      if ((row == 4 && column >= 4 && column <= 76) ||
          (row == 5 && column >= 4 && column <= 77)) {
        want = kLightRedOnBlue;
      }
      if (row == 23 && column >= 11 && column <= 70) want = kLightCyanOnBlue;
      EXPECT_EQ(s.At(row, column).attribute, want) << row << "," << column;
    }
  }
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_EQ(s.cursor_row(), 23);
  EXPECT_EQ(s.cursor_column(), 70);
}

// The state the menu hands on to the next screen: the current colours, the hidden cursor and the
// digit shown in the entry field.
TEST(MainMenuTest, ChoiceLeavesLightCyanOnBlueAndCursorHidden) {
  MemoryConsole m;
  m.script.AddTyped("5");
  EXPECT_EQ(MainMenu(m.console), 5);
  EXPECT_EQ(m.screen.current_attribute(), kLightCyanOnBlue);
  EXPECT_FALSE(m.screen.cursor_visible());
  EXPECT_EQ(ScreenText(m.screen, 23, 70, 70), "5");
}

// One run of the menu: each inner list of keys is a burst that arrives at once, and a refused
// burst costs one more wait.
struct RejectCase {
  const char* name;
  std::vector<testing::Burst> bursts;
  int want_choice;
  int want_waits;  // how many keys were waited for in all
};

class MainMenuRejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(MainMenuRejectTest, AsksAgainUntilAValidChoice) {
  const RejectCase& c = GetParam();
  MemoryConsole m;
  for (const auto& burst : c.bursts) m.script.Add(burst);
  // Counts the waits at which the cursor is not in the entry field at row 23, column 70.
  int redraws = 0;
  std::string placeholder_at_each_wait;
  m.script.OnWait([&] {
    placeholder_at_each_wait += ScreenText(m.screen, 23, 70, 70);
    if (m.screen.cursor_row() != 23 || m.screen.cursor_column() != 70) {
      ++redraws;
    }
  });
  EXPECT_EQ(MainMenu(m.console), c.want_choice);
  EXPECT_EQ(m.script.waits(), c.want_waits);
  EXPECT_EQ(redraws, 0);
  // One placeholder is expected for each wait: a refused key must not stay visible in the field
  // when the menu asks again.
  std::string all_placeholders;
  for (int i = 0; i < c.want_waits; ++i) all_placeholders += "░";
  EXPECT_EQ(placeholder_at_each_wait, all_placeholders);
}

using ::quirnaldo::testing::kEnter;
using ::quirnaldo::testing::kEscape;

// A comma that arrives with the digit cancels it: "3" and "," together are refused and the "6" of
// the next burst is returned after two waits. Any other companion, such as "x", is dropped and the
// 3 stands after one wait. A comma in a later burst comes too late to undo the 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuRejectTest,
    ::testing::Values(
        RejectCase{"Enter", {{kEnter}, {Key::Char('2')}}, 2, 2},
        RejectCase{"Escape", {{kEscape}, {Key::Char('2')}}, 2, 2},
        RejectCase{"Zero", {{Key::Char('0')}, {Key::Char('3')}}, 3, 2},
        RejectCase{"Nine", {{Key::Char('9')}, {Key::Char('3')}}, 3, 2},
        RejectCase{"Letter", {{Key::Char('a')}, {Key::Char('4')}}, 4, 2},
        RejectCase{"Punctuation", {{Key::Char('.')}, {Key::Char('4')}}, 4, 2},
        RejectCase{"ControlCode", {{Key::Char(3)}, {Key::Char('8')}}, 8, 2},
        RejectCase{"CommaTypedWithTheChoice",
                   {{Key::Char('3'), Key::Char(',')}, {Key::Char('6')}},
                   6,
                   2},
        RejectCase{"OtherKeyTypedWithTheChoiceIsDropped",
                   {{Key::Char('3'), Key::Char('x')}},
                   3,
                   1},
        RejectCase{
            "CommaLaterIsNotSeen", {{Key::Char('7')}, {Key::Char(',')}}, 7, 1},
        RejectCase{
            "ManyRejections",
            {{Key::Char('9')}, {kEnter}, {Key::Char('z')}, {Key::Char('1')}},
            1,
            4}),
    [](const auto& info) { return std::string(info.param.name); });

// The menu takes what is pending behind the choice but not what arrives later, so keys meant for
// the next screen are not lost.
TEST(MainMenuTest, PendingKeyBehindChoiceIsConsumed) {
  MemoryConsole m;
  m.script.Add({Key::Char('3'), Key::Char('x')});
  m.script.AddTyped("5");
  EXPECT_EQ(MainMenu(m.console), 3);
  // "x" went with the choice; "5" is still there for the next screen.
  EXPECT_EQ(m.keys.ReadKey(), Key::Char('5'));
}

// Anything that is not a digit gives 0, as does empty text. A "9" still gives 9, so the limit of 8
// is not kept here; the menu refuses it on its own.
TEST(ChoiceValueTest, DigitsAndEverythingElse) {
  struct Case {
    std::string text;
    int want;
  };
  for (const Case& c :
       {Case{"", 0}, Case{"0", 0}, Case{"1", 1}, Case{"8", 8}, Case{"9", 9},
        Case{"A", 0}, Case{",", 0}, Case{"\x1b", 0}}) {
    EXPECT_EQ(ChoiceValue(c.text), c.want) << c.text;
  }
}

}  // namespace
}  // namespace quirnaldo
