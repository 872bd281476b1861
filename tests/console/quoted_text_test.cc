/*
 * Checks how text is made fit to print on one line of a terminal: Quoted puts it in quotes and
 * limits its length, while Visible adds no quotes and cuts only when given a limit. Both share the
 * escapes for control characters.
 */
#include "console/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quirnaldo {
namespace {

TEST(QuotedTextTest, EveryCharacterThatActsOnATerminalIsShownAsAnEscape) {
  struct Case {
    const char* what;
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"plain", "FRUTTA.DAT", "\"FRUTTA.DAT\""},
      {"accents and CP437 glyphs kept", "Proprietà ░▒", "\"Proprietà ░▒\""},
      {"an escape sequence", "a\x1b[2Jb", "\"a\\x1B[2Jb\""},
      {"named escapes", "a\tb\nc\rd", "\"a\\tb\\nc\\rd\""},
      {"the bell and DEL", "\a\x7f", "\"\\x07\\x7F\""},
      {"a NUL", std::string("a\0b", 3), "\"a\\x00b\""},
      {"a backslash", "a\\x1B", "\"a\\\\x1B\""},
      {"a quote", "say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a C1 control in UTF-8",
       "a\xc2\x9b"
       "2J",
       "\"a\\u009B2J\""},
      {"a right-to-left override", "a\u202eb", "\"a\\u202Eb\""},
      {"an isolate", "a\u2066b", "\"a\\u2066b\""},
      {"a line separator", "a\u2028b", "\"a\\u2028b\""},
      {"a byte that is not UTF-8",
       "a\xff"
       "b",
       "\"a\\xFFb\""},
      {"a cut character at the end", "a\xc3", "\"a\\xC3\""},
      {"a lead byte before ASCII", "\xe2(", "\"\\xE2(\""},
      {"empty", "", "\"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Quoted(c.text), c.quoted) << c.what;
  }
}

TEST(QuotedTextTest, VisibleLeavesQuotesAsTheyAreAndEscapesTheRest) {
  EXPECT_EQ(Visible("out/\"x\"\x1b]0;t\a"), "out/\"x\"\\x1B]0;t\\x07");
}

TEST(QuotedTextTest, ALongTextIsCutAfterItsCharactersNotItsBytes) {
  const std::string line(kQuotedLength, 'a');
  EXPECT_EQ(Quoted(line), "\"" + line + "\"");
  // The limit is inclusive: kQuotedLength characters stay whole and one more brings the ellipsis,
  // placed after the closing quote. The accented text has twice as many bytes as characters and
  // must still stay whole.
  EXPECT_EQ(Quoted(line + "b"), "\"" + line + "\"" + std::string(kEllipsis));
  std::string accented;
  for (size_t i = 0; i < kQuotedLength; ++i) accented += "à";
  EXPECT_EQ(Quoted(accented), "\"" + accented + "\"");
  EXPECT_EQ(Visible("abcdef", 3), "abc" + std::string(kEllipsis));
  // A field of ten megabytes becomes one short line.
  const std::string field(10 << 20, 'x');
  EXPECT_LT(Quoted(field).size(), 2 * kQuotedLength);
  // Without a limit nothing is cut.
  EXPECT_EQ(Visible(field).size(), field.size());
}

}  // namespace
}  // namespace quirnaldo
