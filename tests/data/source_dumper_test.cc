/*
 * Checks that a data file can be turned back into its source text. The sources are parsed and
 * encoded, DumpSource prints the bytes as text, and the result must equal NormalForm of the
 * source, which drops or respaces whatever the records cannot hold. The normal form is therefore
 * tested first on its own, since the round trip relies on it.
 */
#include "quirnaldo_dat/source_dumper.h"

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "quirnaldo_dat/data_set.h"
#include "quirnaldo_dat/normal_form.h"
#include "quirnaldo_dat/record_encoder.h"

namespace quirnaldo::data {
namespace {

using testing::FixtureSources;
using testing::Replaced;
using testing::SmallCatalog;
using testing::ValidSources;

TEST(NormalFormTest, KeepsWhatTheDataFileHolds) {
  struct Case {
    std::string name;
    std::string source;
    std::string normal;
  };
  // Trailing blanks go because a record cannot tell them from the blanks that fill a field, while
  // leading blanks are stored and must stay. The breve: lines stay too, unlike the checker-only
  // keys.
  for (const Case& c : {
           Case{"comments and blank lines", "# nota\n\n   \n[1] Ferro\n",
                "[1] Ferro\n"},
           Case{"checker-only keys",
                "caratteristiche: 1\naffezioni: 2\n"
                "elementi: 3\nchiavi: ferr\n[1] Ferro\nfonte: tabella\n",
                "[1] Ferro\n"},
           Case{"trailing blanks",
                "[1] Ferro  \nCarenza         | anemia   \n"
                "                |   \n",
                "[1] Ferro\nCarenza         | anemia\n                |\n"},
           Case{"leading blanks of a text", "Carenza         |   rientro\n",
                "Carenza         |   rientro\n"},
           Case{"CRLF and byte order mark",
                "\xEF\xBB\xBF[1] Ferro\r\n1) Mela\r\n", "[1] Ferro\n1) Mela\n"},
           Case{"no final line break", "[1] Ferro", "[1] Ferro\n"},
           Case{"fruits spaced", "frutti:Mela ,Uva,  Pera\n",
                "frutti: Mela, Uva, Pera\n"},
           Case{"short form spaced", "breve:Noce di cocco=Noce cocco\n",
                "breve: Noce di cocco = Noce cocco\n"},
       }) {
    EXPECT_EQ(NormalForm(c.source), c.normal) << c.name;
  }
}

// Keeps no state between tests; it only shares Read, which fails the test if the sources break a
// rule, so that a dump is compared only for valid data.
class DumpTest : public ::testing::Test {
 protected:
  // Reads the sources; they must keep the rules of their own.
  DataSet Read(const FixtureSources& sources) {
    DataSet data_set;
    Problems problems;
    for (const KindInfo& info : kKinds) {
      const std::string name(info.source_name);
      // The operator[] of FixtureSources is not const, so the const sources are read through
      // texts.
      ParseInto(data_set, info.kind, name, sources.texts.at(name),
                SmallCatalog(), problems);
    }
    CheckSources(data_set, SmallCatalog(), problems);
    EXPECT_TRUE(problems.empty()) << FormatProblem(problems.front());
    return data_set;
  }
};

TEST_F(DumpTest, GivesEverySourceBackInItsNormalForm) {
  FixtureSources sources = ValidSources(SmallCatalog());
  // What the normal form leaves out or respaces, in every kind of source.
  sources["frutta.txt"] =
      Replaced(sources["frutta.txt"], "| f1r2", "| f1r2 è   \r\n# nota");
  // The è makes the round trip pass through CP437 and back to UTF-8; the CRLF and the comment line
  // must vanish in the normal form.
  sources["carafru.txt"] =
      Replaced(sources["carafru.txt"], "2) Banana", "2) Banana   ");
  sources["affefru.txt"] =
      Replaced(sources["affefru.txt"], "[1] Anemia", "\n\n[1] Anemia ");
  sources["elecofru.txt"] =
      Replaced(sources["elecofru.txt"], "1) Albicocca", "1) Albicocca\n# nota");
  // The blanks before e1r1 are part of the text and must come back, while the spacing of the fruit
  // list is made regular.
  sources["carefru.txt"] =
      Replaced(Replaced(sources["carefru.txt"], "| e1r1", "|   e1r1"),
               "frutti: Albicocca, Banana", "frutti:Albicocca ,Banana");
  const DataSet data_set = Read(sources);
  struct Case {
    SourceKind kind;
    std::string bytes;
  };
  for (const Case& c : {
           Case{SourceKind::kFruits, EncodeFruits(*data_set.fruits)},
           Case{SourceKind::kCharacteristics,
                EncodeList(*data_set.characteristics)},
           Case{SourceKind::kAilments, EncodeList(*data_set.ailments)},
           Case{SourceKind::kElements, EncodeList(*data_set.elements)},
           Case{SourceKind::kProfiles, EncodeProfiles(*data_set.profiles)},
       }) {
    const std::string name(InfoOf(c.kind).source_name);
    // The short forms let the profiles' dump print the breve: lines and the full names again: the
    // record holds only "Fico d'Ind", the source "Fico d'India".
    EXPECT_EQ(DumpSource(c.kind, c.bytes, data_set.profiles->short_forms),
              NormalForm(sources[name]))
        << name;
  }
}

TEST_F(DumpTest, ProfilesWithoutTheSourcePrintTheFruitsAsStored) {
  const DataSet data_set = Read(ValidSources(SmallCatalog()));
  const std::string dumped =
      DumpSource(SourceKind::kProfiles, EncodeProfiles(*data_set.profiles));
  // Without short forms there is no breve: line to print, so the dump opens with the first
  // record's header, and long names stay cut to ten characters.
  EXPECT_EQ(dumped.substr(0, 10), "[1] Ferro\n");
  EXPECT_NE(dumped.find("\nfrutti: Albicocca, Banana, Fico d'Ind, Mela, "
                        "Mora di ge, Uva\n"),
            std::string::npos)
      << dumped;
}

TEST_F(DumpTest, NulBytesReadAsBlanks) {
  // One element record: a name of 20 bytes, five fruits of 15 and 5 bytes of tail. The first fruit
  // therefore starts at 20, and each empty place prints as its bare number, with no blank after
  // it.
  std::string record(100, '\0');
  record.replace(0, 5, "Ferro");
  record.replace(20, 4, "Mela");
  EXPECT_EQ(DumpSource(SourceKind::kElements, record),
            "[1] Ferro\n1) Mela\n2)\n3)\n4)\n5)\n");
}

}  // namespace
}  // namespace quirnaldo::data
