#include "pages/intro_pages.h"

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "pages/page_checks.h"
#include "pages/preparation_pages.h"
#include "support/scripted_keys.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::AtColumn;
using ::quirnaldo::testing::BodyOf;
using ::quirnaldo::testing::ExpectedBody;
using ::quirnaldo::testing::ExpectFramedPage;
using ::quirnaldo::testing::IsLetter;
using ::quirnaldo::testing::MemoryConsole;
using ::quirnaldo::testing::SpanOf;

constexpr uint8_t kLightCyanOnBlue = 0x1B;
constexpr char kTitle[] = "LA FRUTTA PER LA NOSTRA SALUTE";

// Both pages as the user sees them while each waits for its key.
struct Pages {
  TextScreen one;
  TextScreen two;
};

Pages RunIntro(MemoryConsole& m) {
  Pages pages;
  const int before = m.script.waits();
  m.script.OnWait([&] {
    if (m.script.waits() - before == 1) pages.one = m.screen;
    if (m.script.waits() - before == 2) pages.two = m.screen;
  });
  IntroPages(m.console);
  return pages;
}

// As the main menu leaves the screen.
MemoryConsole& InMenuColours(MemoryConsole& m) {
  m.screen.SetColors(11, 1);
  m.screen.ClearScreen();
  return m;
}

TEST(IntroPagesTest, PageOneRows) {
  MemoryConsole m;
  m.script.AddTyped("ab");
  const Pages pages = RunIntro(InMenuColours(m));
  const TextScreen& s = pages.one;
  ExpectFramedPage(s, kLightCyanOnBlue);
  for (int row : {3, 5, 21}) EXPECT_EQ(BodyOf(s, row), ExpectedBody({}));
  EXPECT_EQ(BodyOf(s, 4), ExpectedBody({{26, kTitle}}));
  EXPECT_EQ(BodyOf(s, 22),
            ExpectedBody({{21, "Premi un tasto qualsiasi per proseguire"}}));
  for (int row = 6; row <= 20; ++row) {
    EXPECT_EQ(SpanOf(s, row).first, row == 6 ? 10 : 6) << "row " << row;
  }
}

// Rows `first` to `last` of running text end on column 75, save a closing
// line that may end before; words stand apart by one blank or two, and a
// word is split only with a hyphen between two letters.
void ExpectJustified(const TextScreen& s, int first, int last,
                     bool short_last) {
  for (int row = first; row <= last; ++row) {
    const auto [begin, end] = SpanOf(s, row);
    if (row < last || !short_last) {
      EXPECT_EQ(end, 75) << "row " << row;
    } else {
      EXPECT_LE(end, 75) << "row " << row;
    }
    const std::string text = s.RowText(row).substr(begin - 1, end - begin + 1);
    EXPECT_EQ(text.find("   "), std::string::npos) << "row " << row;
    if (text.back() == '-') {
      EXPECT_TRUE(IsLetter(text[text.size() - 2])) << "row " << row;
      ASSERT_LT(row, last) << "the text ends on a whole word";
      const uint8_t next = s.At(row + 1, SpanOf(s, row + 1).first).character;
      EXPECT_TRUE(IsLetter(next)) << "row " << row + 1;
    }
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] == '-') {
        EXPECT_TRUE(i > 0 && IsLetter(text[i - 1]) && IsLetter(text[i + 1]))
            << "row " << row << ": a hyphen not between letters";
      }
    }
  }
}

TEST(IntroPagesTest, PageOneIsJustifiedAndHyphenatedBetweenLetters) {
  MemoryConsole m;
  m.script.AddTyped("ab");
  ExpectJustified(RunIntro(InMenuColours(m)).one, 6, 20, false);
}

// Page 2 has no paragraph indent: its twelve lines all start on column 6.
TEST(IntroPagesTest, PageTwoIsOneJustifiedTextFromColumnSix) {
  MemoryConsole m;
  m.script.AddTyped("ab");
  const TextScreen s = RunIntro(InMenuColours(m)).two;
  for (int row = 8; row <= 19; ++row) {
    EXPECT_EQ(SpanOf(s, row).first, 6) << "row " << row;
  }
  ExpectJustified(s, 8, 19, true);
}

TEST(IntroPagesTest, PageTwoRows) {
  MemoryConsole m;
  m.script.AddTyped("ab");
  const TextScreen& s = RunIntro(InMenuColours(m)).two;
  ExpectFramedPage(s, kLightCyanOnBlue);
  for (int row : {3, 5, 7, 20, 22}) EXPECT_EQ(BodyOf(s, row), ExpectedBody({}));
  EXPECT_EQ(BodyOf(s, 4), ExpectedBody({{39, "-2-"}}));
  EXPECT_EQ(BodyOf(s, 6), ExpectedBody({{25, kTitle}}));
  EXPECT_EQ(BodyOf(s, 21),
            ExpectedBody({{24, "Premi un tasto per tornare al menu"}}));
  // Page 2 is cleared before it is drawn: nothing of page 1 is left.
  EXPECT_EQ(s.RowText(1), std::string(80, ' '));
  EXPECT_EQ(s.RowText(24), std::string(80, ' '));
}

TEST(IntroPagesTest, AnyKeyTurnsEachPageAndIsNotPassedOn) {
  MemoryConsole m;
  m.script.AddKey(Key::Extended(scan::kF1));
  m.script.AddKey(Key::Extended(scan::kUp));
  m.script.AddTyped("3");
  RunIntro(m);
  EXPECT_EQ(m.script.waits(), 2);
  EXPECT_EQ(m.keys.ReadKey(), Key::Char('3')) << "the next key is the menu's";
}

// Another option changes the colours; the menu that comes between sets
// light cyan on blue again, and the introduction draws in it.
TEST(IntroPagesTest, KeepsTheMenuColoursAfterAnotherOption) {
  MemoryConsole m;
  m.script.AddTyped("xk");  // the preparation pages, both
  PreparationPages(m.console);
  m.script.AddTyped("1");
  ASSERT_EQ(MainMenu(m.console), 1);
  m.script.AddTyped("ab");
  const Pages pages = RunIntro(m);
  ExpectFramedPage(pages.one, kLightCyanOnBlue);
  ExpectFramedPage(pages.two, kLightCyanOnBlue);
  EXPECT_EQ(pages.two.At(1, 1).attribute, kLightCyanOnBlue);
}

}  // namespace
}  // namespace quirnaldo
