#include "book/paragraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quirnaldo::book {
namespace {

TEST(JoinLinesTest, ScreenLinesBecomeOneParagraph) {
  struct Case {
    std::vector<std::string> lines;
    std::string paragraph;
  };
  const Case cases[] = {
      // Blanks doubled to justify, and those at the ends, go.
      {{"  La vita  moderna,  con", "i suoi   ritmi  "},
       "La vita moderna, con i suoi ritmi"},
      // A word split at a line's end is whole again.
      {{"è stato risco-", "perto e"}, "è stato riscoperto e"},
      {{"demineraliz-", "zazione"}, "demineralizzazione"},
      // After an accented letter too (UTF-8).
      {{"pietà-", "lo"}, "pietàlo"},
      // A hyphen that splits no word stays: before a capital, a number, or
      // after a blank.
      {{"Nord-", "Est"}, "Nord- Est"},
      {{"da 10 -", "20 grammi"}, "da 10 - 20 grammi"},
      {{"acido-", "1"}, "acido- 1"},
      // Empty lines add nothing.
      {{"", "una", "", "riga"}, "una riga"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinLines(c.lines), c.paragraph) << c.paragraph;
  }
}

TEST(SentenceCaseTest, OnlyTitlesAllInCapitalsChange) {
  EXPECT_EQ(SentenceCase("LA FRUTTA PER LA NOSTRA SALUTE"),
            "La frutta per la nostra salute");
  EXPECT_EQ(SentenceCase("DECOTTO"), "Decotto");
  EXPECT_EQ(SentenceCase("Modi di impiego"), "Modi di impiego");
  EXPECT_EQ(SentenceCase("Vitamina PP"), "Vitamina PP");
}

}  // namespace
}  // namespace quirnaldo::book
