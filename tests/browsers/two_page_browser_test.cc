/*
 * Runs the characteristic and ailment browsers on scripted keys and compares the screens they
 * leave with expected rows, columns and colours. A test writes its marker records, if it needs a
 * data file, passes one key list to Run and then looks up the results by number: Seen(0) is the
 * first list page and Seen(n) the screen after the n-th key. Adding or removing a key therefore
 * shifts the later Seen indexes. Both browsers spread 52 entries over two list pages, each with
 * two columns of 13, and Enter opens the record with the entry's number.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "browsers/ailment_browser.h"
#include "browsers/characteristic_browser.h"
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

using testing::kAnyKey;
using testing::kDown;
using testing::kEnter;
using testing::kLeft;
using testing::kRight;
using testing::kUp;

// Field widths in record order. The six fields take 40 + 5 * 15 = 115 of the 120 bytes that
// CharacteristicRecord asks for, so five bytes at the end belong to no field.
const std::vector<int> kCharacteristicWidths = {40, 15, 15, 15, 15, 15};
// Here 35 + 6 * 15 = 125 is the whole record, with no bytes left over.
const std::vector<int> kAilmentWidths = {35, 15, 15, 15, 15, 15, 15};

// The remainder keeps markers inside the lower-case letters: the highest start is 'a' + 19, and
// the seventh field of such a record adds 6, which gives 'z'. Records 20 apart share their
// letters, so a test can't tell record 20 from record 40 by its markers alone.
char Letter(int record) { return static_cast<char>('a' + record % 20); }

std::string CharacteristicRecord(int n) {
  return MarkerRecord(kCharacteristicWidths, 120, Letter(n));
}
std::string AilmentRecord(int n) {
  return MarkerRecord(kAilmentWidths, 125, Letter(n));
}

// The marker of field `field` of record `record`.
std::string Marker(int record, int field, int width) {
  // Fields count from 1 and each takes the next letter. Record 52 starts at 'm' (52 % 20 = 12), so
  // its field 3 is marked 'o'. This has to agree with the letters MarkerRecord puts into the file,
  // or the record page tests fail.
  return MarkerField(width, static_cast<char>(Letter(record) + field - 1));
}

// The help lines and frame rows both browsers share, by row.
std::map<int, std::string> FrameRows(std::string_view heading,
                                     int heading_column) {
  // The line character takes several bytes in UTF-8, so the border is built by appending strings.
  // With two corners and two blanks on each side, 74 of them make a row of 80 cells.
  std::string border;
  for (int i = 0; i < 74; ++i) border += "═";
  // Rows 6 to 18 are missing on purpose: they hold the list entries, which differ by browser and
  // page, and the caller adds them.
  return {
      {2, "  ╔" + border + "╗  "},
      {3, "  " + Framed() + "  "},
      {4, "  " + Framed({{heading_column, heading}}) + "  "},
      {5, "  " + Framed() + "  "},
      {19, "  " + Framed() + "  "},
      {20, "  " +
               Framed({{13,
                        "Seleziona una voce con le frecce o con la barra "
                        "e conferma"}}) +
               "  "},
      {21, "  " +
               Framed({{13,
                        "con ENTER. Premi P per cambiare pagina. Premi M "
                        "per tornare"}}) +
               "  "},
      {22, "  " + Framed({{13, "al menu principale."}}) + "  "},
      {23, "  ╚" + border + "╝  "},
  };
}

// The entry numbers of list row `row` stand right-aligned at 6-7 and at
// `right` and the next column, each followed by ")" and a blank.
void ExpectNumbers(const TextScreen& screen, int first, int right) {
  // The right column continues 13 entries after the left one. With `first` 27, row 6 must read
  // "27) " and "40) ", and row 18 "39) " and "52) ". Numbers below 10 are padded with a blank.
  for (int r = 0; r < 13; ++r) {
    char left_label[16];
    char right_label[16];
    std::snprintf(left_label, sizeof left_label, "%2d) ", first + r);
    std::snprintf(right_label, sizeof right_label, "%2d) ", first + 13 + r);
    EXPECT_EQ(ScreenText(screen, 6 + r, 6, 9), left_label);
    EXPECT_EQ(ScreenText(screen, 6 + r, right, right + 3), right_label);
  }
}

// Holds no state of its own; it only fixes how keys are delivered and how a run ends.
class TwoPageBrowserTest : public testing::BrowserTest {
 protected:
  void Run(Browser browser, const std::string& file,
           const std::vector<Key>& keys) {
    // One key to a burst makes the browser wait before each key, which gives every key its own
    // Seen screen. The closing M is passed separately, so the key lists don't need to lead back to
    // the menu.
    RunBrowser(browser, file, testing::OneKeyABurst(keys), Key::Char('m'));
  }
};

// P in either case switches pages: the first key leads to page 2 (Seen(1)), the second back to
// page 1 (Seen(2)), and Right then moves the bar to the right column (Seen(3)).
TEST_F(TwoPageBrowserTest, CharacteristicPages) {
  WriteFileBytes("CARAFRU.DAT", Records(52, CharacteristicRecord));
  Run(CharacteristicBrowser, "CARAFRU.DAT",
      {Key::Char('P'), Key::Char('p'), kRight});
  constexpr uint8_t kList = 0x2E;
  constexpr uint8_t kBar = 0x62;

  std::map<int, std::string> page1 = FrameRows("Elenco  Caratteristiche", 31);
  page1[6] =
      "  " +
      Framed({{6, " 1) Alcalinizzante del sangue"}, {40, "14) Cardiotonico"}}) +
      "  ";
  page1[9] = "  " +
             Framed({{6, " 4) Antinevrotico"},
                     {40, "17) Disinfettante apparato digerente"}}) +
             "  ";
  page1[15] = "  " +
              Framed({{6, "10) Attivatore ricambio organico"},
                      {40, "23) Eliminatore cristalli articolaz."}}) +
              "  ";
  page1[18] = "  " +
              Framed({{6, "13) Cardioregolatore"}, {40, "26) Emostatico"}}) +
              "  ";
  // These rows are copied from the screen under test, so ExpectScreenRows accepts whatever names
  // they hold. ExpectNumbers covers their labels.
  for (int row : {7, 8, 10, 11, 12, 13, 14, 16, 17}) {
    page1[row] = ScreenText(Seen(0), row);  // checked by their numbers
  }
  ExpectScreenRows(Seen(0), page1);
  ExpectNumbers(Seen(0), 1, 40);
  // Highlighted takes the list's attribute and reports the bar as row:first-last column. The next
  // check then pins the bar's own attribute over the same cells.
  EXPECT_EQ(Highlighted(Seen(0), kList), "6:5-38");
  EXPECT_TRUE(RunHasAttribute(Seen(0), 6, 5, 38, kBar));

  const TextScreen& page2 = Seen(1);
  std::map<int, std::string> rows2 =
      FrameRows("Elenco  Caratteristiche (2)", 28);
  rows2[6] = "  " +
             Framed({{6, "27) Equilibratore della nutrizione"},
                     {42, "40) Rigeneratore muscolare"}}) +
             "  ";
  rows2[8] = "  " +
             Framed({{6, "29) Equilibratore dell'organismo"},
                     {42, "42) Rimineralizzante"}}) +
             "  ";
  rows2[18] =
      "  " +
      Framed({{6, "39) Rigeneratore cellulare"}, {42, "52) Vermifugo"}}) + "  ";
  // As on page 1, rows not spelled out are taken from the screen and only their numbers are
  // tested.
  for (int row : {7, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
    rows2[row] = ScreenText(page2, row);  // checked by their numbers
  }
  ExpectScreenRows(page2, rows2);
  ExpectNumbers(page2, 27, 42);
  // Bar widths belong to the page and column: the left bar is 34 cells on page 1 (5-38) but 36
  // here (5-40), since the right column starts two cells further on.
  EXPECT_EQ(Highlighted(page2, kList), "6:5-40");

  // Back on page 1, the bar on entry 1; Right gives entry 14, 38 cells.
  EXPECT_EQ(ScreenText(Seen(2), 4, 3, 78),
            Framed({{31, "Elenco  Caratteristiche"}}));
  EXPECT_EQ(Highlighted(Seen(2), kList), "6:5-38");
  EXPECT_EQ(Highlighted(Seen(3), kList), "6:39-76");
}

// Page 2 opens with the bar on entry 27, and Right adds 13, which gives entry 40. Its record is
// Seen(3), and any key there returns to the list as Seen(4).
TEST_F(TwoPageBrowserTest, CharacteristicRecordPage) {
  WriteFileBytes("CARAFRU.DAT", Records(52, CharacteristicRecord));
  // Entry 40 on page 2, then entry 7 on page 1.
  std::vector<Key> keys = {Key::Char('p'), kRight, kEnter, kAnyKey};
  // The bar is back on entry 1, so six steps down reach entry 7. They produce Seen(5) to Seen(10),
  // and Enter then gives Seen(11).
  keys.insert(keys.end(), 6, kDown);
  keys.insert(keys.end(), {kEnter, kAnyKey});
  Run(CharacteristicBrowser, "CARAFRU.DAT", keys);
  const TextScreen& page = Seen(3);
  ExpectScreenRows(
      page,
      {
          {3, Row({{8, "N. 40 - "}, {16, Marker(40, 1, 40)}})},
          {6, Row({{8, "Caratteristica relativa ai seguenti frutti : "}})},
          {10, Row({{8, "1) "}, {11, Marker(40, 2, 15)}})},
          {12, Row({{8, "2) "}, {11, Marker(40, 3, 15)}})},
          {14, Row({{8, "3) "}, {11, Marker(40, 4, 15)}})},
          {16, Row({{8, "4) "}, {11, Marker(40, 5, 15)}})},
          {18, Row({{8, "5) "}, {11, Marker(40, 6, 15)}})},
          {22, Row({{27, "Premi un tasto per proseguire"}})},
      });
  // An empty result means that no cell differs from the list's attribute, so no bar is left over
  // on the record page.
  EXPECT_EQ(Highlighted(page, 0x2E), "");
  // The bytes behind the last field must not reach the screen.
  EXPECT_FALSE(testing::ScreenHolds(page, testing::kTailByte));
  // After the page: list page 1, bar on entry 1.
  EXPECT_EQ(ScreenText(Seen(4), 6, 6, 35), " 1) Alcalinizzante del sangue ");
  EXPECT_EQ(Highlighted(Seen(4), 0x2E), "6:5-38");
  // Entry 7: the number is a blank and the digit.
  EXPECT_EQ(ScreenText(Seen(11), 3, 8, 15), "N.  7 - ");
}

// No data file is written first, so entry 3 has no record to read. The page must still appear with
// its number and labels, and with blank fields in place of an error.
TEST_F(TwoPageBrowserTest, CharacteristicPastTheEndOfTheFile) {
  Run(CharacteristicBrowser, "CARAFRU.DAT", {kDown, kDown, kEnter, kAnyKey});
  // The run leaves the data file empty: looking at a record that isn't there adds no bytes.
  EXPECT_EQ(testing::ReadFileBytes("CARAFRU.DAT"), "");
  ExpectScreenRows(Seen(3),
                   {
                       {3, Row({{8, "N.  3 - "}})},
                       {6, Row({{8,
                                 "Caratteristica relativa ai "
                                 "seguenti frutti : "}})},
                       {10, Row({{8, "1) "}})},
                       {12, Row({{8, "2) "}})},
                       {14, Row({{8, "3) "}})},
                       {16, Row({{8, "4) "}})},
                       {18, Row({{8, "5) "}})},
                       {22, Row({{27, "Premi un tasto per proseguire"}})},
                   });
}

// Right and Left are tried on both pages, since each page has its own bar widths. Seen(0) to
// Seen(2) are page 1, Seen(3) to Seen(5) page 2.
TEST_F(TwoPageBrowserTest, AilmentPages) {
  WriteFileBytes("AFFEFRU.DAT", Records(52, AilmentRecord));
  Run(AilmentBrowser, "AFFEFRU.DAT",
      {kRight, kLeft, Key::Char('P'), kRight, kLeft});
  constexpr uint8_t kList = 0x5A;
  std::map<int, std::string> page1 = FrameRows("Elenco affezioni curate", 30);
  page1[6] = "  " +
             Framed({{6, " 1) Acidità del sangue"}, {42, "14) Cellulite"}}) +
             "  ";
  page1[9] = "  " +
             Framed({{6, " 4) Affezioni delle vie urinarie"},
                     {42, "17) Colibacillosi"}}) +
             "  ";
  page1[15] = "  " +
              Framed({{6, "10) Astenia"}, {42, "23) Deminaralizzazione"}}) +
              "  ";
  // Only rows 6, 9 and 15 are compared by name here; the others are tested by their numbers.
  for (int row : {7, 8, 10, 11, 12, 13, 14, 16, 17, 18}) {
    page1[row] = ScreenText(Seen(0), row);  // checked by their numbers
  }
  ExpectScreenRows(Seen(0), page1);
  ExpectNumbers(Seen(0), 1, 42);
  EXPECT_EQ(Highlighted(Seen(0), kList), "6:5-38");
  EXPECT_TRUE(RunHasAttribute(Seen(0), 6, 5, 38, 0x25));
  // The right bar has 30 cells (41-70), narrower than the left one with 34. Going back to the left
  // must restore the full width.
  EXPECT_EQ(Highlighted(Seen(1), kList), "6:41-70");
  EXPECT_EQ(Highlighted(Seen(2), kList), "6:5-38");

  const TextScreen& page2 = Seen(3);
  EXPECT_EQ(ScreenText(page2, 4, 3, 78),
            Framed({{30, "Elenco affezioni   (2)"}}));
  EXPECT_EQ(ScreenText(page2, 7, 3, 78),
            Framed({{6, "28) Disturbi alla circolazione"},
                    {42, "41) Intossicazione"}}));
  EXPECT_EQ(
      ScreenText(page2, 18, 3, 78),
      Framed({{6, "39) Insufficienza epatica"}, {42, "52) Ulcera gastrica"}}));
  ExpectNumbers(page2, 27, 42);
  // Both bars are two cells narrower than on page 1: 5-36 and 41-68.
  EXPECT_EQ(Highlighted(page2, kList), "6:5-36");
  EXPECT_EQ(Highlighted(Seen(4), kList), "6:41-68");
  EXPECT_EQ(Highlighted(Seen(5), kList), "6:5-36");
}

// Up from entry 27, the first on page 2, wraps round to entry 52, the last. Its seven fields start
// at 'm' and end at 's', so a field shown in the wrong place has the wrong letter.
TEST_F(TwoPageBrowserTest, AilmentRecordPageShowsTheWholeRecord) {
  WriteFileBytes("AFFEFRU.DAT", Records(52, AilmentRecord));
  Run(AilmentBrowser, "AFFEFRU.DAT",
      {Key::Char('p'), kUp, kEnter, Key::Char('M')});
  const TextScreen& page = Seen(3);
  ExpectScreenRows(
      page,
      {
          {3, Row({{5, "N. 52 - "}, {13, Marker(52, 1, 35)}})},
          {6, Row({{5,
                    "Per la sua cura o per la prevenzione sono indicati i "
                    "seguenti frutti : "}})},
          {9, Row({{5, "1) "}, {8, Marker(52, 2, 15)}})},
          {11, Row({{5, "2) "}, {8, Marker(52, 3, 15)}})},
          {13, Row({{5, "3) "}, {8, Marker(52, 4, 15)}})},
          {15, Row({{5, "4) "}, {8, Marker(52, 5, 15)}})},
          {17, Row({{5, "5) "}, {8, Marker(52, 6, 15)}})},
          {19, Row({{5, "6) "}, {8, Marker(52, 7, 15)}})},
          {22, Row({{27, "Premi un tasto per proseguire"}})},
      });
  EXPECT_EQ(Highlighted(page, 0x5A), "");
  // M on the page leads back to list page 1, not to the menu.
  EXPECT_EQ(ScreenText(Seen(4), 4, 3, 78),
            Framed({{30, "Elenco affezioni curate"}}));
  EXPECT_EQ(Highlighted(Seen(4), 0x5A), "6:5-38");
}

}  // namespace
}  // namespace quirnaldo
