/*
 * Drives the element profile browser with scripted keys over a CAREFRU.DAT of marker records, then
 * checks the screen recorded at each wait for a key. Run closes every script with an m that leaves
 * the list, so N bursts give N + 1 waits here, and Seen(i) is the screen that burst i answers. The
 * path goes from a note to the list and on to a profile page or a refusal. A page leads straight
 * back to the list, while a refusal leads to the note first.
 */
#include "browsers/element_profile_view.h"

#include <gtest/gtest.h>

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

using testing::ExpectScreenRows;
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
using testing::kUp;

// The widths add up to 495, so a 600-byte record ends in 105 bytes that belong to no field and
// must not reach the page.
const std::vector<int> kWidths = {15, 60, 60, 60, 60, 60, 60,
                                  60, 10, 10, 10, 10, 10, 10};
constexpr uint8_t kRed = 0x4F;  // white on red

// The modulo keeps every field's letter in lower case: with 14 fields the highest is 'a' + 11 + 13
// = 'y'. Record 27 starts at 'd'.
char Letter(int record) { return static_cast<char>('a' + record % 12); }

std::string ProfileRecord(int n) {
  return MarkerRecord(kWidths, 600, Letter(n));
}

// Fields count from 1, so field 2 of record 27 has the letter 'e'. The letters must step as they
// do in MarkerRecord, or the expected text would not match the bytes written.
std::string Marker(int record, int field) {
  return MarkerField(kWidths[field - 1],
                     static_cast<char>(Letter(record) + field - 1));
}

// Compared with the screen character for character, with no space after the first full stop.
const std::string kRefusal =
    "Numero di codice errato.Inserire un codice corretto";

class ElementProfileViewTest : public testing::BrowserTest {
 protected:
  void Run(std::vector<testing::Burst> bursts) {
    RunBrowser(ElementProfileView, "CAREFRU.DAT", std::move(bursts),
               Key::Char('m'));
  }
  static bool IsClarification(const TextScreen& screen) {
    return ScreenText(screen, 4, 28, 52) == "Una doverosa precisazione";
  }
  static bool IsList(const TextScreen& screen) {
    return ScreenText(screen, 8, 7, 17) == "1) Arsenico";
  }
};

TEST_F(ElementProfileViewTest, ClarificationPageComesFirst) {
  WriteFileBytes("CAREFRU.DAT", Records(27, ProfileRecord));
  Run({{Key::Extended(scan::kF1)}});
  const TextScreen& note = Seen(0);
  ASSERT_TRUE(IsClarification(note));
  EXPECT_EQ(Highlighted(note, kRed), "") << "not all white on red";
  EXPECT_EQ(ScreenText(note, 21, 29, 56), "Premere ENTER per proseguire");
  for (int row = 2; row <= 23; ++row) {
    EXPECT_EQ(ScreenText(note, row, 3, 3), row == 2    ? "╔"
                                           : row == 23 ? "╚"
                                                       : "║");
    EXPECT_EQ(ScreenText(note, row, 78, 78), row == 2    ? "╗"
                                             : row == 23 ? "╝"
                                                         : "║");
  }
  for (int row : {3, 5, 19, 20, 22}) {
    EXPECT_EQ(ScreenText(note, row, 4, 77), std::string(74, ' ')) << row;
  }
  // Two paragraphs: their first rows indented to column 13, the others to
  // column 7; every line of text, none past the frame.
  for (int row = 6; row <= 18; ++row) {
    // Column 4 is the first inside the frame, so a paragraph's first row has 9 blanks before its
    // text and the others 3.
    const int start = row == 6 || row == 12 ? 13 : 7;
    EXPECT_EQ(ScreenText(note, row, 4, start - 1), std::string(start - 4, ' '))
        << row;
    EXPECT_NE(ScreenText(note, row, start, start), " ") << row;
  }
  // Any key, not only Enter, goes on to the list in white on red.
  ASSERT_TRUE(IsList(Seen(1)));
  EXPECT_EQ(Highlighted(Seen(1), kRed), "8:6-26");
  EXPECT_TRUE(RunHasAttribute(Seen(1), 8, 6, 26, 0x74));
}

TEST_F(ElementProfileViewTest, ProfilePageOfTheLastWholeRecord) {
  WriteFileBytes("CAREFRU.DAT", Records(27, ProfileRecord));
  // Up from entry 1 wraps to 27, whose page is Seen(3). The m that Run adds answers Seen(5).
  Run({{kAnyKey}, {kUp}, {kEnter}, {Key::Char('M')}, {kLeft}});
  const TextScreen& page = Seen(3);
  ExpectScreenRows(
      page, {
                {2, Row({{2, "N. 27 - "}, {10, Marker(27, 1)}})},
                {5, Row({{2, "Caratteristiche | "}, {20, Marker(27, 2)}})},
                {6, Row({{20, Marker(27, 3)}})},
                {7, Row({{20, Marker(27, 4)}})},
                {8, Row({{20, Marker(27, 5)}})},
                {10, Row({{2, "La sua carenza determina |"}})},
                {12, Row({{20, Marker(27, 6)}})},
                {13, Row({{20, Marker(27, 7)}})},
                {14, Row({{20, Marker(27, 8)}})},
                {16, Row({{2, "E' contenuto nei seguenti frutti :"}})},
                {18, Row({{2, "Frutto 1 : "},
                          {13, Marker(27, 9)},
                          {28, "Frutto 3 : "},
                          {39, Marker(27, 11)},
                          {55, "Frutto 5 : "},
                          {66, Marker(27, 13)}})},
                {19, Row({{2, "Frutto 2 : "},
                          {13, Marker(27, 10)},
                          {28, "Frutto 4 : "},
                          {39, Marker(27, 12)},
                          {55, "Frutto 6 : "},
                          {66, Marker(27, 14)}})},
                {22, Row({{23, "Premi un tasto per proseguire."}})},
            });
  EXPECT_EQ(Highlighted(page, kRed), "");
  EXPECT_FALSE(testing::ScreenHolds(page, testing::kTailByte));
  // M on the page: back to the list, bar on entry 1, no note.
  ASSERT_TRUE(IsList(Seen(4)));
  EXPECT_EQ(Highlighted(Seen(4), kRed), "8:6-26");
  // Left from entry 1 wraps to the third column, where entry 19 stands on the same row.
  EXPECT_EQ(Highlighted(Seen(5), kRed), "8:56-76");
}

TEST_F(ElementProfileViewTest, CodesPastTheWholeRecordsAreRefused) {
  // Ten whole records and a cut eleventh.
  WriteFileBytes("CAREFRU.DAT",
                 Records(10, ProfileRecord) + ProfileRecord(11).substr(0, 599));
  std::vector<std::vector<Key>> bursts = {{kAnyKey}};
  for (int i = 0; i < 10; ++i) bursts.push_back({kDown});
  bursts.push_back({kEnter});   // entry 11: refused
  bursts.push_back({kAnyKey});  // the message waits for a key
  bursts.push_back({kAnyKey});  // the note again
  bursts.push_back({kUp});      // entry 27
  bursts.push_back({kEnter});   // refused
  bursts.push_back({kAnyKey});
  bursts.push_back({kAnyKey});
  // The second refusal also ends in a list with the bar on entry 1, so nine Downs reach entry 10.
  for (int i = 0; i < 9; ++i) bursts.push_back({kDown});
  bursts.push_back({kEnter});  // entry 10
  bursts.push_back({kAnyKey});
  Run(bursts);
  // These are the 29 bursts and the closing m. One wait more or less would shift the indexes
  // below, so the test stops here if the count is off.
  ASSERT_EQ(waits(), 30u);
  EXPECT_EQ(Highlighted(Seen(11), kRed), "9:29-49");  // entry 11
  ExpectScreenRows(Seen(12), {{1, Row({{1, kRefusal}})}});
  EXPECT_TRUE(IsClarification(Seen(13)));
  EXPECT_TRUE(IsList(Seen(14)));
  EXPECT_EQ(Highlighted(Seen(14), kRed), "8:6-26");
  ExpectScreenRows(Seen(16), {{1, Row({{1, kRefusal}})}});
  EXPECT_TRUE(IsClarification(Seen(17)));
  EXPECT_EQ(ScreenText(Seen(28), 2, 2, 24), "N. 10 - " + Marker(10, 1));
  EXPECT_TRUE(IsList(Seen(29)));
}

TEST_F(ElementProfileViewTest, RefusalIsHeldPastKeysTypedAhead) {
  // No file is written, so entry 1 has no whole record and the first Enter is refused. The y and
  // the second Enter come in the same burst and must dismiss neither the message nor the note; the
  // next burst ends the refusal.
  Run({{kAnyKey}, {kEnter, Key::Char('y'), kEnter}, {kAnyKey}, {kAnyKey}});
  EXPECT_EQ(testing::ReadFileBytes("CAREFRU.DAT"), "");
  ASSERT_EQ(waits(), 5u);
  ExpectScreenRows(Seen(2), {{1, Row({{1, kRefusal}})}});
  EXPECT_TRUE(IsClarification(Seen(3)));
  EXPECT_TRUE(IsList(Seen(4)));
}

}  // namespace
}  // namespace quirnaldo
