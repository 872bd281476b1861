/*
 * Tests the spelling check stage by stage: how a text is cut into words, how source lines become
 * the texts to check, how a set of unknown forms turns into misspellings, and last the `spell`
 * command itself. The first three stages run on fixed data and need no speller. The last two tests
 * call Hunspell, and the one that needs the Italian dictionary skips itself when the speller says
 * it is unavailable.
 */
#include "quirnaldo_dat/spell_check.h"

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "quirnaldo_dat/tool.h"

namespace quirnaldo::data {
namespace {

using testing::FixtureSources;
using testing::LineOf;
using testing::Replaced;
using testing::TempFolder;
using testing::ValidSources;

using Parts = std::vector<std::vector<std::string>>;

TEST(SpellCheckTest, WordsAndTheFormsTheyPassBy) {
  struct Case {
    std::string text;
    std::vector<std::string> written;
    // One `Parts` for each word: the inner list holds the alternative forms of one part, so
    // "dell'organismo" has two parts, the first with five forms and the second with one.
    std::vector<Parts> parts;
  };
  const std::vector<std::string> della = {"della", "dello", "delle", "delli",
                                          "dell"};
  // An apostrophe inside a word splits off an elided article, which is tried with its full
  // endings. One at the end may stand for an accent, so both accents and the bare letter are
  // tried. One at the front is dropped. A token with a digit, such as "B12" or "35%", gives no
  // word at all.
  for (const Case& c : {
           Case{"Frutta fresca",
                {"Frutta", "fresca"},
                {{{"Frutta"}}, {{"fresca"}}}},
           Case{"dell'organismo", {"dell'organismo"}, {{della, {"organismo"}}}},
           Case{"E' così", {"E'", "così"}, {{{"È", "É", "E"}}, {{"così"}}}},
           Case{"perche'", {"perche'"}, {{{"perchè", "perché", "perche"}}}},
           Case{"un po'.", {"un", "po'"}, {{{"un"}}, {{"pò", "pó", "po"}}}},
           Case{"vit. B12, 35%", {"vit"}, {{{"vit"}}}},
           Case{"funz.intestinale",
                {"funz", "intestinale"},
                {{{"funz"}}, {{"intestinale"}}}},
           Case{"anti-infiammatorio",
                {"anti", "infiammatorio"},
                {{{"anti"}}, {{"infiammatorio"}}}},
           Case{"'sto", {"sto"}, {{{"sto"}}}},
       }) {
    const std::vector<Word> words = WordsOf(c.text);
    std::vector<std::string> written;
    std::vector<Parts> parts;
    for (const Word& word : words) {
      written.push_back(word.written);
      parts.push_back(word.parts);
    }
    EXPECT_EQ(written, c.written) << c.text;
    EXPECT_EQ(parts, c.parts) << c.text;
  }
}

// The small fixture read back, with `from` replaced by `to` in frutta.txt.
DataSet SmallSetWith(const std::string& from, const std::string& to,
                     FixtureSources& sources) {
  // Handed back through the parameter because callers look up line numbers in the edited text or
  // write it to a folder.
  sources = ValidSources(testing::SmallCatalog());
  sources["frutta.txt"] = Replaced(sources["frutta.txt"], from, to);
  DataSet data_set;
  Problems problems;
  ParseInto(data_set, SourceKind::kFruits, "frutta.txt", sources["frutta.txt"],
            testing::SmallCatalog(), problems);
  return data_set;
}

TEST(SpellCheckTest, AWordHyphenatedAtALineEndIsReadWhole) {
  FixtureSources sources;
  // Two lines of one group: the first now ends in "diure-" and the next begins with the rest of
  // the word.
  const DataSet data_set = SmallSetWith(
      "| f2r1 cxab\n                   | f2r2 cxac",
      "| sostanze diure-\n                   | tiche cxac", sources);
  const std::vector<SpelledText> texts = SourceTexts(data_set);
  const int line = LineOf(sources["frutta.txt"], "diure-");
  const auto at = [&](int number) {
    for (const SpelledText& text : texts) {
      if (text.line == number) return text.text;
    }
    return std::string("(none)");
  };
  // The joined word belongs to the line where it starts. The next line keeps what follows the
  // moved part, leading space included, so no word is checked twice.
  EXPECT_EQ(at(line), "sostanze diuretiche");
  EXPECT_EQ(at(line + 1), " cxac");
  // The last line of a group is not joined with the next group's first.
  EXPECT_EQ(at(LineOf(sources["frutta.txt"], "f2r3")),
            "f2r3 " + std::string(testing::kLatinName));
}

TEST(SpellCheckTest, AWordIsMisspeltWhenAPartHasNoKnownForm) {
  const std::vector<SpelledText> texts = {
      {"frutta.txt", 7, "dell'albicoca"},
      {"frutta.txt", 8, "E' dell'albicocca"},
      {"carefru.txt", 3, "nell'uva"},
  };
  // The forms of "dell" and "nell" are all unknown here, so "dell'albicocca" fails by its first
  // part although "albicocca" is not in the set. "E'" passes, since none of its forms is listed.
  const std::set<std::string> unknown = {"albicoca", "dell",  "della", "dello",
                                         "delle",    "delli", "nell",  "nella",
                                         "nello",    "nelle", "nelli"};
  EXPECT_EQ(FindMisspellings(texts, unknown),
            (std::vector<Misspelling>{{"frutta.txt", 7, "dell'albicoca"},
                                      {"frutta.txt", 8, "dell'albicocca"},
                                      {"carefru.txt", 3, "nell'uva"}}));
  EXPECT_TRUE(FindMisspellings(texts, {}).empty());
}

TEST(SpellCheckTest, HunspellFindsTheMisspeltWordsOfTheSources) {
  FixtureSources sources;
  SmallSetWith("| f2r5", "| dell'organismo E' perche' albicoca kiwano",
               sources);
  TempFolder folder;
  folder.WriteAll(sources);
  // The folder's own word list, with a comment and a blank line to be passed over; "kiwano" must
  // be accepted because it stands here.
  folder.Write("parole.txt", "# parole\n\nkiwano\n");
  // Asks for one plain word first, with the same list, so that a machine without the speller or
  // its Italian dictionary skips the test instead of failing it.
  const SpellerAnswer probe =
      AskHunspell({"frutta"}, "it_IT", folder.path() / "parole.txt");
  if (probe.unavailable) GTEST_SKIP() << *probe.unavailable;

  std::ostringstream out;
  std::ostringstream err;
  // The small fixture is not the program's data set: its record names are
  // refused by the real lists, but every text is still read and checked.
  const int status = RunTool({"spell", folder.path().string()}, out, err);
  EXPECT_EQ(status, kExitRefused);
  const std::string line =
      std::to_string(LineOf(sources["frutta.txt"], "albicoca"));
  EXPECT_NE(err.str().find("frutta.txt:" + line +
                           ": unknown word "
                           "\"albicoca\""),
            std::string::npos)
      << err.str();
  // "E'" is searched for with its quotes, as the messages quote a word; the bare two characters
  // could match by chance.
  for (const char* known : {"dell'organismo", "\"E'\"", "perche'", "kiwano"}) {
    EXPECT_EQ(err.str().find(known), std::string::npos) << known;
  }
}

TEST(SpellCheckTest, AMissingDictionaryIsReportedAsSkipped) {
  TempFolder folder;
  folder.WriteAll(testing::ValidSources(testing::SmallCatalog()));
  folder.Write("parole.txt", "");
  const SpellerAnswer answer =
      AskHunspell({"frutta"}, "xx_NOPE", folder.path() / "parole.txt");
  ASSERT_TRUE(answer.unavailable);
  std::ostringstream out;
  std::ostringstream err;
  // The command must turn the same answer into a status of its own and a note on standard output,
  // not into a refusal.
  EXPECT_EQ(RunTool({"spell", "--dictionary=xx_NOPE", folder.path().string()},
                    out, err),
            kExitSkipped);
  EXPECT_NE(out.str().find("spell check skipped"), std::string::npos);
}

}  // namespace
}  // namespace quirnaldo::data
