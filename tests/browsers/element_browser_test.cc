/*
 * Checks the element list and its browser by comparing whole screens with expected rows. The list
 * page is first drawn alone; the browser then runs on a data file of 27 generated records, one key
 * at a time, and Seen(n) is the screen after n keys, so Seen(0) is the list before any key. The
 * generated fields carry letters that depend on record and field, so a value taken from the wrong
 * place shows up as a wrong letter.
 */
#include "browsers/element_browser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "browsers/element_list.h"
#include "support/browser_test.h"
#include "support/record_bytes.h"
#include "support/screen_lines.h"
#include "support/scripted_keys.h"
#include "support/temp_folder.h"
#include "support/test_keys.h"
#include "support/wait_recorder.h"

namespace quirnaldo {
namespace {

using testing::ExpectScreenRows;
using testing::Framed;
using testing::Highlighted;
using testing::MarkerField;
using testing::MarkerRecord;
using testing::Records;
using testing::Row;
using testing::RunHasAttribute;
using testing::ScreenText;
using testing::WriteFileBytes;

using testing::kDown;
using testing::kEnter;
using testing::kLeft;
using testing::kUp;

// The fields add up to 95 of the record's 100 bytes. The remaining five belong to no field and
// must not reach the screen.
const std::vector<int> kWidths = {20, 15, 15, 15, 15, 15};
constexpr uint8_t kList = 0x3E;  // yellow on cyan

// Record 5 gets "f" and record 14 gets "o". The letters repeat after 20 records, and with at most
// five added for the field they stay within "a" to "y".
char Letter(int record) { return static_cast<char>('a' + record % 20); }

std::string ElementRecord(int n) {
  return MarkerRecord(kWidths, 100, Letter(n));
}

// Fields count from 1 and each moves one letter on: in record 5, field 1 is marked "f" and field 6
// "k".
std::string Marker(int record, int field, int width) {
  return MarkerField(width, static_cast<char>(Letter(record) + field - 1));
}

// Two blanks, a corner, 74 bars, a corner and two blanks make the full 80 columns.
std::string Border(std::string_view left, std::string_view right) {
  std::string line = "  " + std::string(left);
  for (int i = 0; i < 74; ++i) line += "═";
  return line + std::string(right) + "  ";
}

TEST(ElementListTest, DrawsTheFramedListInTheCurrentColours) {
  TextScreen screen;
  // Gives attribute 0x4F, unlike the browser's own 0x3E, to show that the list page sets no
  // colours itself.
  screen.SetColors(15, 4);
  screen.ClearScreen();
  DrawListPage(screen, kElementListPage);
  std::map<int, std::string> rows = {
      {2, Border("╔", "╗")},
      {5,
       "  " +
           Framed({{16, "Elenco principali elementi contenuti nella frutta"}}) +
           "  "},
      {8,
       "  ║   1) Arsenico            10) Manganese              19) "
       "Vitamina A       ║  "},
      {13,
       "  " +
           Framed(
               {{6, " 6) Fluoro"}, {30, "15) Rame"}, {57, "24) Vitamina P"}}) +
           "  "},
      {14, "  " +
               Framed({{6, " 7) Fosforo"},
                       {30, "16) Silice"},
                       {57, "25) Vitamina PP"}}) +
               "  "},
      {16, "  " +
               Framed({{6, " 9) Magnesio"},
                       {30, "18) Sodio (sali)"},
                       {57, "27) Zolfo"}}) +
               "  "},
      {20, "  " +
               Framed({{13,
                        "Seleziona un frutto con le frecce o la barra e "
                        "conferma"}}) +
               "  "},
      {21,
       "  " +
           Framed(
               {{13, "con ENTER. Premi M per tornare al menu principale."}}) +
           "  "},
      {23, Border("╚", "╝")},
  };
  for (int row : {3, 4, 6, 7, 17, 18, 19, 22}) {
    rows[row] = "  " + Framed() + "  ";
  }
  // Rows 9 to 12 and 15 are not spelled out above. They are filled in from the screen itself, so
  // the comparison below cannot fail on them; the loop after it checks their numbers.
  for (int k = 1; k <= 9; ++k) {
    if (rows.count(7 + k)) continue;
    rows[7 + k] = ScreenText(screen, 7 + k);  // checked by their numbers
  }
  ExpectScreenRows(screen, rows);
  for (int k = 1; k <= 9; ++k) {
    char numbers[32];
    // Entries run down the columns, nine to each, so row 8 holds 1, 10 and 19, and row 16 holds 9,
    // 18 and 27.
    std::snprintf(numbers, sizeof numbers, "%d) |%d) |%d) ", k, k + 9, k + 18);
    EXPECT_EQ(ScreenText(screen, 7 + k, 7, 9) + "|" +
                  ScreenText(screen, 7 + k, 30, 33) + "|" +
                  ScreenText(screen, 7 + k, 57, 60),
              numbers);
  }
  // Highlighted gives the cells whose attribute differs from the one passed; an empty result means
  // that the whole screen has that colour.
  EXPECT_EQ(Highlighted(screen, 0x4F), "");
}

class ElementBrowserTest : public testing::BrowserTest {
 protected:
  void Run(const std::vector<Key>& keys) {
    RunBrowser(ElementBrowser, "Elecofru.dat", testing::OneKeyABurst(keys),
               Key::Char('M'));
  }
};

TEST_F(ElementBrowserTest, ListInYellowOnCyanWithTheBarOnEntryOne) {
  WriteFileBytes("Elecofru.dat", Records(27, ElementRecord));
  Run({kUp, kLeft});
  EXPECT_EQ(ScreenText(Seen(0), 8, 7, 17), "1) Arsenico");
  EXPECT_EQ(Highlighted(Seen(0), kList), "8:6-26");
  // The bar swaps the list's two colours. Yellow (14) loses its bright bit as a background and
  // becomes 6, over which cyan (3) is the text: 0x63.
  EXPECT_TRUE(RunHasAttribute(Seen(0), 8, 6, 26, 0x63));
  // Up from entry 1 wraps to the last entry, 27, at the foot of the third column. Left then moves
  // to 18 on the same row.
  EXPECT_EQ(Highlighted(Seen(1), kList), "16:56-76");
  EXPECT_EQ(Highlighted(Seen(2), kList), "16:29-49");
}

TEST_F(ElementBrowserTest, RecordPage) {
  WriteFileBytes("Elecofru.dat", Records(27, ElementRecord));
  // Four Downs move the bar from entry 1 to 5 and Enter opens it, so the page is the screen after
  // the fifth key.
  Run({kDown, kDown, kDown, kDown, kEnter, Key::Char('m')});
  const TextScreen& page = Seen(5);
  ExpectScreenRows(
      page, {
                {3, Row({{8, "N.  5 - "}, {16, Marker(5, 1, 20)}})},
                {6, Row({{8,
                          "Esso è contenuto in discreta quantità nei seguenti "
                          "frutti :"}})},
                {9, Row({{8, "1) "}, {11, Marker(5, 2, 15)}})},
                {11, Row({{8, "2) "}, {11, Marker(5, 3, 15)}})},
                {13, Row({{8, "3) "}, {11, Marker(5, 4, 15)}})},
                {15, Row({{8, "4) "}, {11, Marker(5, 5, 15)}})},
                {17, Row({{8, "5) "}, {11, Marker(5, 6, 15)}})},
                {20, Row({{26, "Premi un tasto per proseguire"}})},
            });
  // No cell may keep the bar's colours once the page has replaced the list.
  EXPECT_EQ(Highlighted(page, kList), "");
  EXPECT_FALSE(testing::ScreenHolds(page, testing::kTailByte));
  // "m" on the page goes back to the list, bar on entry 1.
  EXPECT_EQ(ScreenText(Seen(6), 5, 16, 64),
            "Elenco principali elementi contenuti nella frutta");
  EXPECT_EQ(Highlighted(Seen(6), kList), "8:6-26");
}

TEST_F(ElementBrowserTest, TwoDigitNumberFillsBothColumns) {
  WriteFileBytes("Elecofru.dat", Records(27, ElementRecord));
  // Right goes from entry 1 to 10 and four Downs to 14. The second Enter leaves the page.
  Run({Key::Extended(scan::kRight), kDown, kDown, kDown, kDown, kEnter,
       kEnter});
  // The eight cells of "N. 14 - " and the 20 of the name fill columns 8 to 35, so the name starts
  // in column 16 as it does for record 5.
  EXPECT_EQ(ScreenText(Seen(6), 3, 8, 35), "N. 14 - " + Marker(14, 1, 20));
}

}  // namespace
}  // namespace quirnaldo
