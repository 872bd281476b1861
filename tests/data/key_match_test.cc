/*
 * Pins down when a record's key counts as present in a page's text: how a key meets word
 * boundaries, how the lines of a group are joined before the search, and how several keys and
 * texts combine.
 */
#include "quirnaldo_dat/key_match.h"

#include <gtest/gtest.h>

#include "console/cp437.h"

namespace quirnaldo::data {
namespace {

TEST(KeyMatchTest, KeysStandAtTheStartOfAWord) {
  struct Case {
    std::string key;
    std::string text;  // UTF-8
    bool found;
  };
  // A stem may run on, as ferr does into ferro, but "vitamina a" must not match "vitamina alta",
  // nor "vit. b1" match "B12".
  for (const Case& c : {
           Case{"diuretic", "Ottimo diuretico e lassativo", true},
           Case{"diuretic", "DIURETICA", true},
           Case{"uretic", "diuretico", false},
           Case{"organismo", "equilibra dell'organismo", true},
           Case{"acidità", "contro l'ACIDITà del sangue", true},
           Case{"perché", "PERCHÉ", true},  // É is CP437 and folds
           Case{"vit. b1", "ricco di vit. B1, B2", true},
           Case{"vit. b1", "ricco di vit. B12", false},
           Case{"vitamina a", "vitamina A e C", true},
           Case{"vitamina a", "vitamina alta", false},
           Case{"vitamina p", "vitamina PP", false},
           Case{"vitamina pp", "vitamina PP.", true},
           Case{"ferr", "ferro, calcio", true},
           Case{"ferr", "", false},
       }) {
    EXPECT_EQ(KeyAppears(c.key, Cp437FromUtf8(c.text).bytes), c.found)
        << c.key << " in " << c.text;
  }
}

TEST(KeyMatchTest, AGroupReadsAsOneTextWithHyphenatedWordsJoined) {
  const std::vector<TextLine> lines = {
      {1, "  ricco di vitamina"}, {2, "A e di sostanze diure-"},
      {3, "tiche;  acqua-"},      {4, "  35% "},
      {5, "fuori dal gruppo"},
  };
  // The group is the first four lines. "diure-" and "tiche" close up into one word, while "acqua-"
  // before "35%" keeps its hyphen and gets a blank.
  const std::string text = GroupText(lines, {0, 4});
  EXPECT_EQ(text, "ricco di vitamina A e di sostanze diuretiche;  acqua- 35%");
  EXPECT_TRUE(KeyAppears("vitamina a", text));
  EXPECT_TRUE(KeyAppears("diuretic", text));
  EXPECT_FALSE(KeyAppears("fuori", text));
}

// One match is enough, here the first key in the second text; an empty key list matches nothing.
TEST(KeyMatchTest, AnyKeyInAnyText) {
  EXPECT_TRUE(AnyKeyAppears({"lassativ", "stitichezza"}, {"x", "Lassativo"}));
  EXPECT_FALSE(AnyKeyAppears({"lassativ"}, {"diuretico", "calmante"}));
  EXPECT_FALSE(AnyKeyAppears({}, {"lassativo"}));
}

}  // namespace
}  // namespace quirnaldo::data
