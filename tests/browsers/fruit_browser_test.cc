/*
 * Takes the fruit browser from its list to a record page and back, over a FRUTTA.DAT that is
 * whole, cut short or absent. Run sends one key per burst and then an m that leaves the list, so
 * in a test's first run Seen(i) is the screen after i keys, and N keys make N + 1 waits. The
 * marker fields tell which part of which record reached which columns. Bytes that the file lacks
 * show as blanks, and the page opens all the same.
 */
#include "browsers/fruit_browser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/browser_test.h"
#include "support/record_bytes.h"
#include "support/screen_lines.h"
#include "support/scripted_keys.h"
#include "support/temp_folder.h"
#include "support/test_keys.h"
#include "support/wait_recorder.h"

namespace quirnaldo {
namespace {

using testing::Blanks;
using testing::Framed;
using testing::Highlighted;
using testing::MarkerField;
using testing::MarkerRecord;
using testing::Records;
using testing::RunHasAttribute;
using testing::ScreenText;
using testing::WriteFileBytes;

using testing::kDown;
using testing::kEnter;
using testing::kUp;

// The fourteen fields fill the record exactly: 15 + 13 * 55 = 730 bytes. Field 3 starts at offset
// 70.
const std::vector<int> kWidths = {15, 55, 55, 55, 55, 55, 55,
                                  55, 55, 55, 55, 55, 55, 55};
constexpr uint8_t kList = 0x1E;  // yellow on blue
constexpr uint8_t kBar = 0x61;   // blue on brown

// Record n's fields are markers with letters from 'a' + n.
std::string FruitRecord(int n) {
  return MarkerRecord(kWidths, 730, static_cast<char>('a' + n % 20));
}

// The box characters take several bytes in UTF-8, so the count-and-char constructor of std::string
// cannot repeat them.
std::string Repeated(const std::string& text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

class FruitBrowserTest : public testing::BrowserTest {
 protected:
  void Run(const std::vector<Key>& keys) {
    RunBrowser(FruitBrowser, "FRUTTA.DAT", testing::OneKeyABurst(keys),
               Key::Char('m'));
  }
};

TEST_F(FruitBrowserTest, ListScreen) {
  WriteFileBytes("FRUTTA.DAT", Records(45, FruitRecord));
  Run({});
  const TextScreen& list = Seen(0);
  EXPECT_EQ(ScreenText(list, 2, 3, 78), "╔" + Repeated("═", 74) + "╗");
  EXPECT_EQ(ScreenText(list, 3, 3, 78), Framed({{35, "Elenco frutti"}}));
  EXPECT_EQ(ScreenText(list, 4, 3, 78), Framed());
  EXPECT_EQ(ScreenText(list, 5, 3, 78), Framed({{6, " 1) Albicocca"},
                                                {34, "16) Ginepro"},
                                                {59, "31) Mora di rovo"}}));
  EXPECT_EQ(
      ScreenText(list, 14, 3, 78),
      Framed({{6, "10) Cotogna"}, {34, "25) Marroni"}, {59, "40) Prugna"}}));
  EXPECT_EQ(
      ScreenText(list, 18, 3, 78),
      Framed({{6, "14) Fico d'India"}, {34, "29) Mirtillo"}, {59, "44) Uva"}}));
  EXPECT_EQ(ScreenText(list, 19, 3, 78), Framed({{6, "15) Fragola"},
                                                 {34, "30) Mora di gelso"},
                                                 {59, "45) Uva secca"}}));
  EXPECT_EQ(ScreenText(list, 20, 3, 78), Framed());
  EXPECT_EQ(
      ScreenText(list, 21, 3, 78),
      Framed(
          {{13, "Seleziona un frutto con le frecce o la barra e conferma"}}));
  EXPECT_EQ(
      ScreenText(list, 22, 3, 78),
      Framed({{13, "con ENTER. Premi M per tornare al menu principale."}}));
  EXPECT_EQ(ScreenText(list, 23, 3, 3), "╚");
  EXPECT_EQ(ScreenText(list, 23, 78, 78), "╝");
  // Numbers right-aligned at 6-7, 34-35 and 59-60 on every list row.
  for (int row = 5; row <= 19; ++row) {
    char numbers[64];
    // Entries run down columns of 15, so the three numbers on a row are 15 apart: row 5 has 1, 16
    // and 31, row 19 has 15, 30 and 45.
    std::snprintf(numbers, sizeof numbers, "%2d) |%2d) |%2d) ", row - 4,
                  row + 11, row + 26);
    EXPECT_EQ(ScreenText(list, row, 6, 9) + "|" +
                  ScreenText(list, row, 34, 37) + "|" +
                  ScreenText(list, row, 59, 62),
              numbers);
    EXPECT_EQ(ScreenText(list, row, 1, 5), "  ║  ");
    EXPECT_EQ(ScreenText(list, row, 78, 80), "║  ");
  }
  for (int row : {1, 24, 25}) EXPECT_EQ(ScreenText(list, row), Blanks(80));
  // The whole screen yellow on blue, but for the bar on "1) Albicocca".
  EXPECT_EQ(Highlighted(list, kList), "5:5-23");
  EXPECT_TRUE(RunHasAttribute(list, 5, 5, 23, kBar));
}

TEST_F(FruitBrowserTest, RecordPageShowsEveryFieldInFull) {
  WriteFileBytes("FRUTTA.DAT", Records(45, FruitRecord));
  // Two Downs reach entry 3 and Enter opens its page, which is therefore Seen(3). The x answers
  // the page, and Run's m the list that follows.
  Run({kDown, kDown, kEnter, Key::Char('x')});
  ASSERT_EQ(waits(), 5u);
  const TextScreen& page = Seen(3);
  const char letter = 'a' + 3;
  EXPECT_EQ(ScreenText(page, 1), Blanks(80));
  EXPECT_EQ(ScreenText(page, 2),
            Blanks(22) + "N.  3 - " + MarkerField(15, letter) + Blanks(35));
  // Label and field together take 77 columns, and three blanks close the row to 80.
  struct Line {
    int row;
    std::string label;  // columns 1-22
    int field;          // at columns 23-77
  };
  const Line lines[] = {
      {4, " Caratteristiche    | ", 2},
      {5, Blanks(22), 3},
      {6, Blanks(22), 4},
      {8, " Proprietà          | ", 5},
      {9, Blanks(22), 6},
      {10, Blanks(22), 7},
      {12, " Elementi contenuti | ", 8},
      {13, Blanks(22), 9},
      {15, " Affezioni curate   | ", 10},
      {16, Blanks(22), 11},
      {18, " Modo di impiego    | ", 12},
      {19, Blanks(22), 13},
      {21, " Organi interessati | ", 14},
  };
  // The letter rises by one with each field: in record 3, field 2 has 'e' and field 14 has 'q'.
  for (const Line& line : lines) {
    EXPECT_EQ(ScreenText(page, line.row),
              line.label + MarkerField(55, letter + line.field - 1) + "   ")
        << "row " << line.row;
  }
  // With rows 1, 2 and 23 and the 13 field rows, these nine make up all 25 rows, so stray text
  // anywhere on the page fails the test.
  for (int row : {3, 7, 11, 14, 17, 20, 22, 24, 25}) {
    EXPECT_EQ(ScreenText(page, row), Blanks(80)) << "row " << row;
  }
  EXPECT_EQ(ScreenText(page, 23),
            Blanks(24) + " Premi un tasto per continuare" + Blanks(26));
  EXPECT_EQ(Highlighted(page, kList), "");
  EXPECT_FALSE(testing::ScreenHolds(page, testing::kTailByte));
}

TEST_F(FruitBrowserTest, AnyKeyLeavesThePageForTheListOnEntryOne) {
  WriteFileBytes("FRUTTA.DAT", Records(45, FruitRecord));
  // Entry 45, then M on the page (back to the list, not the menu), then
  // entry 16 and Enter on the page.
  Run({kUp, kEnter, Key::Char('M'), kDown, Key::Extended(scan::kRight), kEnter,
       kEnter});
  ASSERT_EQ(waits(), 8u);
  EXPECT_EQ(Highlighted(Seen(1), kList), "19:58-76");
  // 45 % 20 is 5, so the name of record 45 has the letter 'f'.
  EXPECT_EQ(ScreenText(Seen(2), 2, 23, 45),
            "N. 45 - " + MarkerField(15, 'a' + 45 % 20));
  EXPECT_EQ(Highlighted(Seen(3), kList), "5:5-23");
  EXPECT_EQ(ScreenText(Seen(3), 5, 6, 18), " 1) Albicocca");
  // Down from entry 1 gives 2, and Right adds a column of 15: entry 17.
  EXPECT_EQ(ScreenText(Seen(6), 2, 23, 30), "N. 17 - ");
  EXPECT_EQ(Highlighted(Seen(7), kList), "5:5-23");
}

TEST_F(FruitBrowserTest, MClosesTheFileAndTheNextVisitOpensItAgain) {
  WriteFileBytes("FRUTTA.DAT", Records(45, FruitRecord));
  Run({Key::Char('P'), kEnter, Key::Char('z')});
  // The file must be open at every wait of the visit, on the list as well as on the page, and
  // closed by the time Run has returned.
  for (size_t wait = 0; wait < waits(); ++wait) {
    EXPECT_TRUE(FileOpen(wait)) << wait;
  }
  EXPECT_EQ(m_.script.bursts_left(), 0u);
  EXPECT_FALSE(testing::IsOpenInThisProcess("FRUTTA.DAT"));
  // "P" did nothing: Enter read record 1.
  EXPECT_EQ(ScreenText(Seen(2), 2, 23, 30), "N.  1 - ");

  // With the file removed between the visits, it can be there again, empty, only if the second
  // visit opened it by name and created it.
  std::filesystem::remove("FRUTTA.DAT");
  Run({kDown, kEnter, Key::Char('z')});
  EXPECT_EQ(testing::ReadFileBytes("FRUTTA.DAT"), "") << "not opened again";
  // The recorder keeps counting across runs: the first visit took waits 0 to 3, so Seen(4) is the
  // list that opens the second.
  EXPECT_EQ(Highlighted(Seen(4), kList), "5:5-23");
  EXPECT_FALSE(testing::IsOpenInThisProcess("FRUTTA.DAT"));
}

TEST_F(FruitBrowserTest, ShortFileShowsTheNulFill) {
  // Record 3 stops 30 bytes into its third field.
  WriteFileBytes("FRUTTA.DAT",
                 Records(2, FruitRecord) + FruitRecord(3).substr(0, 100));
  Run({kDown, kDown, kEnter, Key::Char('x'), kDown, kDown, kDown, kEnter,
       Key::Char('x')});
  const TextScreen& page = Seen(3);
  EXPECT_EQ(ScreenText(page, 4, 23, 77), MarkerField(55, 'e'));
  // Field 3 starts at byte 70 of the record, so the 100 bytes present leave 30 of it, on columns
  // 23 to 52.
  EXPECT_EQ(ScreenText(page, 5, 23, 77),
            FruitRecord(3).substr(70, 30) + Blanks(25));
  // Column 60 lies past those bytes. The cell holds a NUL and not a space, though ScreenText gives
  // a blank for it.
  EXPECT_EQ(page.At(5, 60).character, 0);
  EXPECT_EQ(ScreenText(page, 6, 23, 77), Blanks(55));
  // Record 4 lies wholly past the end: its page is its labels alone.
  const TextScreen& empty = Seen(8);
  // The record would start at 3 * 730 = 2190, but the file ends at 1560.
  EXPECT_EQ(ScreenText(empty, 2), Blanks(22) + "N.  4 - " + Blanks(50));
  EXPECT_EQ(ScreenText(empty, 21), " Organi interessati | " + Blanks(58));
}

TEST_F(FruitBrowserTest, MissingFileIsCreatedEmpty) {
  Run({kEnter, Key::Char('x')});
  EXPECT_EQ(testing::ReadFileBytes("FRUTTA.DAT"), "");
  EXPECT_EQ(ScreenText(Seen(1), 2, 1, 45),
            Blanks(22) + "N.  1 - " + Blanks(15));
}

}  // namespace
}  // namespace quirnaldo
