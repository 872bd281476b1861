// The rules within one source beyond its form, on the small fixture: known
// fruits, filled lines, all fruits named once, the short forms; and the
// rules of what the reader sees: the name fields, the fruit fields, the
// grave conditions, the hedges of comments, the keys of two records.
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "quirnaldo_dat/caution_list.h"

namespace quirnaldo::data {
namespace {

using testing::ExpectProblems;
using testing::Spoiling;

// Fruit pages: records headed like "[1] Albicocca", whose text stands after "|" on each line. The
// cases find their spot by markers such as "f1r9" or "f2r5" in that text, so changing the
// fixture's markers breaks them.
const std::string kFruits = "frutta.txt";
// Records with a name, a "chiavi:" line and numbered fruit fields of 15 characters. "Mela
// (tracce)" takes 13 and is accepted; "Mela (in tracce)" takes 16 and is refused.
const std::string kCharacteristics = "carafru.txt";
// Same layout, with a name field of 35 characters. "Anemia: nessun frutto la cura" takes 29 and
// fits, while adding ", ma aiuto" brings it to 39 and is refused.
const std::string kAilments = "affefru.txt";
// The list that is exempt from the rule on keys shared by two records; its fruit names and grave
// conditions are still checked.
const std::string kElements = "elecofru.txt";
// Profiles name their fruits in one comma-separated "frutti:" line instead of numbered fields, and
// "breve:" lines declare the short forms of names that exceed 10 characters. A grave condition in
// its text lines is accepted, unlike on a fruit page.
const std::string kProfiles = "carefru.txt";

// Adds nothing to the gtest base: a case is wholly described by its parameter. The parameter holds
// the case name, the source to change, the text to find there, its replacement and the expected
// problems. An expected problem gives the source, a piece of text that marks the line, and wording
// from the message.
class ContentTest : public ::testing::TestWithParam<Spoiling> {};

// One body serves every suite below. Despite its name it also covers accepted changes: a case with
// an empty list of expected problems states that the changed source must raise none. These cases
// mark the border of a rule, so a rule made too strict fails here just as one made too loose does.
TEST_P(ContentTest, IsRefusedOnItsLine) { ExpectProblems(GetParam()); }

// Each case puts one wrong name into a different source, since all four take their fruits from the
// same list of 6. The comparison respects case: "Fico d'india" is unknown, but because it differs
// from a listed name only in the letter "I", the message adds the list's spelling. The lambda
// turns the case name into part of the test's name, so names must be unique within a suite and
// hold only letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    UnknownFruits, ContentTest,
    ::testing::Values(
        Spoiling{"InCharacteristics",
                 kCharacteristics,
                 "4) Mela",
                 "4) Mango",
                 {{kCharacteristics, "4) Mango",
                   "unknown fruit \"Mango\": not one of the 6 of the fruit "
                   "list"}}},
        Spoiling{"InAilmentsWithTheListsSpelling",
                 kAilments,
                 "3) Fico d'India",
                 "3) Fico d'india",
                 {{kAilments, "3) Fico d'india",
                   "unknown fruit \"Fico d'india\": not one of the 6 of the "
                   "fruit list (the list writes \"Fico d'India\")"}}},
        Spoiling{"InElements",
                 kElements,
                 "2) Banana",
                 "2) Bananas",
                 {{kElements, "2) Bananas", "unknown fruit \"Bananas\""}}},
        Spoiling{"InProfiles",
                 kProfiles,
                 "frutti: Albicocca, Banana,",
                 "frutti: Albicocca, Kiwi,",
                 {{kProfiles, "frutti: Albicocca, Kiwi",
                   "unknown fruit \"Kiwi\""}}}),
    [](const auto& info) { return info.param.name; });

// The page's first fruit gives its scientific name as the fixture writes
// it, "(Pomum fixturae)", at the end of its Caratteristiche lines.
INSTANTIATE_TEST_SUITE_P(
    LatinNames, ContentTest,
    ::testing::Values(Spoiling{"GenusOnly",
                               kFruits,
                               "(Pomum fixturae)",
                               "(Pomum)",
                               {{kFruits, "[1] Albicocca", "no Latin name"}}},
                      Spoiling{"WithoutBrackets",
                               kFruits,
                               "(Pomum fixturae)",
                               "Pomum fixturae",
                               {{kFruits, "[1] Albicocca", "no Latin name"}}},
                      Spoiling{"GenusInLowerCase",
                               kFruits,
                               "(Pomum fixturae)",
                               "(pomum fixturae)",
                               {{kFruits, "[1] Albicocca", "no Latin name"}}},
                      Spoiling{"OnlyInTheProprietaLines",
                               kFruits,
                               " (Pomum fixturae)\nProprietà          | f1r4",
                               "\nProprietà          | f1r4 (Pomum fixturae)",
                               {{kFruits, "[1] Albicocca", "no Latin name"}}},
                      Spoiling{"AHybrid",
                               kFruits,
                               "(Pomum fixturae)",
                               "(Fragaria x ananassa)",
                               {}},
                      Spoiling{"AHyphenatedSpecies",
                               kFruits,
                               "(Pomum fixturae)",
                               "(Opuntia ficus-indica)",
                               {}},
                      Spoiling{"AmongOtherWords",
                               kFruits,
                               "(Pomum fixturae)",
                               "(Morus alba e M. nigra)",
                               {}}),
    [](const auto& info) { return info.param.name; });

// A line that has only spaces after "|" counts as empty, just like one that ends there. The
// expected places include the line break, as in "|\n" and "3)\n", because "|" or "3)" alone would
// also match lines that are filled. Fruit fields may be blank only at the end of a record:
// clearing field 3 while field 4 still says "Mela" leaves a gap and is refused. A fruit may be
// named once per record, whether in numbered fields or in a "frutti:" line.
INSTANTIATE_TEST_SUITE_P(
    Completeness, ContentTest,
    ::testing::Values(Spoiling{"EmptyPageLine",
                               kFruits,
                               "| f2r5",
                               "|",
                               {{kFruits, "|\n", "empty text line"}}},
                      Spoiling{"BlankPageLine",
                               kFruits,
                               "| f2r5",
                               "|     ",
                               {{kFruits, "|     \n", "empty text line"}}},
                      Spoiling{"EmptyProfileLine",
                               kProfiles,
                               "| e1r6",
                               "|",
                               {{kProfiles, "|\n", "empty text line"}}},
                      Spoiling{"BlankFruitBeforeAFruit",
                               kCharacteristics,
                               "3) Fico d'India",
                               "3)",
                               {{kCharacteristics, "3)\n",
                                 "fruit 3 is blank but a later one is not"}}},
                      Spoiling{"FruitTwiceInAList",
                               kCharacteristics,
                               "4) Mela",
                               "4) Banana",
                               {{kCharacteristics, "4) Banana",
                                 "fruit \"Banana\" named twice"}}},
                      Spoiling{"FruitTwiceInAProfile",
                               kProfiles,
                               "frutti: Albicocca, Banana",
                               "frutti: Banana, Banana",
                               {{kProfiles, "frutti: Banana, Banana",
                                 "fruit \"Banana\" named twice"}}}),
    [](const auto& info) { return info.param.name; });

// The limit is 10 characters. "Fico d'India" has 12 and needs a short form; "Fico d'Ind" has
// exactly 10 and fits, "Fico d'Indi" has 11 and does not. "Banana" has 6, so declaring a short
// form for it is itself a problem. A missing declaration is reported at each profile that names
// the fruit, hence two expected problems for one deleted line. A short form must also be unique,
// both among the short forms and against the real names: "Mela" cannot stand for "Mora di gelso".
INSTANTIATE_TEST_SUITE_P(
    ShortForms, ContentTest,
    ::testing::Values(
        Spoiling{"NotDeclared",
                 kProfiles,
                 "breve: Fico d'India = Fico d'Ind\n",
                 "",
                 {{kProfiles, "frutti: Albicocca",
                   "\"Fico d'India\" is longer than the field of 10 and has "
                   "no \"breve:\" line"},
                  {kProfiles, "frutti: Banana",
                   "\"Fico d'India\" is longer than the field of 10"}}},
        Spoiling{
            "OfAnUnknownFruit",
            kProfiles,
            "breve: Fico",
            "breve: Mango verde = Mango\nbreve: Fico",
            {{kProfiles, "breve: Mango", "unknown fruit \"Mango verde\""}}},
        Spoiling{"OfAShortName",
                 kProfiles,
                 "breve: Fico",
                 "breve: Banana = Ban\nbreve: Fico",
                 {{kProfiles, "breve: Banana",
                   "\"Banana\" fits its field of 10 and takes no short "
                   "form"}}},
        Spoiling{"Twice",
                 kProfiles,
                 "breve: Mora",
                 "breve: Fico d'India = Fico India\nbreve: Mora",
                 {{kProfiles, "= Fico India",
                   "second short form of \"Fico d'India\""}}},
        Spoiling{"TooLong",
                 kProfiles,
                 "= Fico d'Ind",
                 "= Fico d'Indi",
                 {{kProfiles, "= Fico d'Indi",
                   "short form \"Fico d'Indi\" is longer than its field of "
                   "10"}}},
        Spoiling{"TakenByAnother",
                 kProfiles,
                 "= Mora di ge",
                 "= Fico d'Ind",
                 {{kProfiles, "breve: Mora",
                   "short form \"Fico d'Ind\" already stands for another "
                   "fruit"}}},
        Spoiling{"AnotherFruitsName",
                 kProfiles,
                 "= Mora di ge",
                 "= Mela",
                 {{kProfiles, "breve: Mora",
                   "short form \"Mela\" already stands for another "
                   "fruit"}}}),
    [](const auto& info) { return info.param.name; });

// The name field starts with the list's name and may then say, after ": ",
// "? " or " (", what the list's name cannot.
INSTANTIATE_TEST_SUITE_P(
    NameFields, ContentTest,
    ::testing::Values(
        Spoiling{"SaysMoreAfterAColon",
                 kAilments,
                 "[1] Anemia",
                 "[1] Anemia: nessun frutto la cura",
                 {}},
        Spoiling{"SaysMoreAfterAQuestionMark",
                 kCharacteristics,
                 "[1] Diuretico",
                 "[1] Diuretico? blando",
                 {}},
        Spoiling{"RunsOnIntoAnotherWord",
                 kAilments,
                 "[1] Anemia",
                 "[1] Anemiaa: nessun frutto",
                 {{kAilments, "[1] Anemiaa", "record name \"Anemiaa: nessun"}}},
        Spoiling{"ASeparatorAndNothingAfter",
                 kAilments,
                 "[1] Anemia",
                 "[1] Anemia:",
                 {{kAilments, "[1] Anemia:", "record name \"Anemia:\""}}},
        Spoiling{"LongerThanItsField",
                 kAilments,
                 "[1] Anemia",
                 "[1] Anemia: nessun frutto la cura, ma aiuto",
                 {{kAilments, "[1] Anemia:", "more than its field's 35"}}}),
    [](const auto& info) { return info.param.name; });

// A fruit field names a fruit of the list, with a qualifier in brackets if
// it fits, or stays blank after the last fruit.
INSTANTIATE_TEST_SUITE_P(
    FruitFields, ContentTest,
    ::testing::Values(
        Spoiling{
            "AQualifier", kCharacteristics, "4) Mela", "4) Mela (tracce)", {}},
        Spoiling{"AQualifierOfAnUnknownFruit",
                 kCharacteristics,
                 "4) Mela",
                 "4) Mango (tracce)",
                 {{kCharacteristics, "4) Mango", "unknown fruit \"Mango\""}}},
        Spoiling{
            "AQualifierTooLong",
            kCharacteristics,
            "4) Mela",
            "4) Mela (in tracce)",
            {{kCharacteristics, "4) Mela (in", "more than its field's 15"}}},
        Spoiling{"TheSameFruitQualifiedTwice",
                 kCharacteristics,
                 "4) Mela",
                 "4) Banana (poca)",
                 {{kCharacteristics, "4) Banana (poca)",
                   "fruit \"Banana\" named twice"}}},
        Spoiling{"BlankAfterTheLast",
                 kCharacteristics,
                 "4) Mela\n5) Mora di gelso",
                 "4)\n5)",
                 {}},
        Spoiling{"NoFruitAtAll",
                 kAilments,
                 "1) Albicocca\n2) Banana\n3) Fico d'India\n4) Mela\n5) Mora "
                 "di gelso\n6) Uva",
                 "1)\n2)\n3)\n4)\n5)\n6)",
                 {}}),
    [](const auto& info) { return info.param.name; });

// The fixture's caution list: "malanno" is grave, "aiuto" a caution,
// "hedge" a hedge of a comment.
INSTANTIATE_TEST_SUITE_P(
    GraveConditions, ContentTest,
    ::testing::Values(
        Spoiling{"InAnAilmentsName",
                 kAilments,
                 "[1] Anemia",
                 "[1] Anemia: malanno",
                 {{kAilments, "[1] Anemia",
                   "grave condition \"malanno\" named with neither a "
                   "qualifier nor a caution in the same field"}}},
        Spoiling{"QualifiedInTheName",
                 kAilments,
                 "[1] Anemia",
                 "[1] Anemia: malanno, come aiuto",
                 {}},
        Spoiling{"InAFruitField",
                 kCharacteristics,
                 "4) Mela",
                 "4) Mela (malanno)",
                 {{kCharacteristics, "4) Mela", "grave condition"}}},
        Spoiling{"OnAFruitPage",
                 kFruits,
                 "| f1r9",
                 "| f1r9 malanno",
                 {{kFruits, "f1r9 malanno", "grave condition"}}},
        Spoiling{"QualifiedOnlyInTheLineBefore",
                 kFruits,
                 "| f1r9 axab\n                   | f1r10",
                 "| f1r9 axab, come aiuto\n                   | f1r10 malanno",
                 {{kFruits, "f1r10 malanno", "grave condition"}}},
        Spoiling{"QualifiedInTheSameLine",
                 kFruits,
                 "| f1r9",
                 "| f1r9 malanno, come aiuto",
                 {}},
        Spoiling{"AsAStemOfALongerWord",
                 kElements,
                 "[1] Ferro",
                 "[1] Ferro: malannoso",
                 {{kElements, "[1] Ferro", "grave condition \"malanno\""}}},
        Spoiling{"NotAtAWordsStart",
                 kElements,
                 "[1] Ferro",
                 "[1] Ferro: gromalanno",
                 {}},
        Spoiling{"InAProfileIsAConsequenceNotACure",
                 kProfiles,
                 "| e1r5",
                 "| e1r5 malanno",
                 {}}),
    [](const auto& info) { return info.param.name; });

// A comment belongs to the record whose header follows it, or to the record in whose body it
// stands; in both cases the problem is placed on the header, not on the comment. The comment at
// the top of the source belongs to no record and may hedge freely. What clears a record is a
// caution stem such as "aiuto" in its name or in one of its fruit fields, so the reader sees the
// doubt too. The word that hedges in the comment and the one that shows it need not be the same.
INSTANTIATE_TEST_SUITE_P(
    CommentHedges, ContentTest,
    ::testing::Values(
        Spoiling{"AboveTheHeader",
                 kAilments,
                 "\n[1] Anemia",
                 "\n# Only a hedge here.\n[1] Anemia",
                 {{kAilments, "[1] Anemia",
                   "the comment hedges (\"hedge\"), but no field the reader "
                   "sees does"}}},
        Spoiling{"InTheBody",
                 kAilments,
                 "[1] Anemia\n",
                 "[1] Anemia\n# A hedge.\n",
                 {{kAilments, "[1] Anemia", "the comment hedges"}}},
        Spoiling{"OnAFruitPage",
                 kFruits,
                 "\n[1] Albicocca",
                 "\n# A hedge.\n[1] Albicocca",
                 {{kFruits, "[1] Albicocca", "the comment hedges"}}},
        Spoiling{"ShownInTheName",
                 kAilments,
                 "\n[1] Anemia",
                 "\n# A hedge.\n[1] Anemia: come aiuto",
                 {}},
        Spoiling{"ShownInAFruitField",
                 kAilments,
                 "\n[1] Anemia\nchiavi: axab|noaxab\n1) Albicocca\n2) Banana",
                 "\n# A hedge.\n[1] Anemia\nchiavi: axab|noaxab\n1) "
                 "Albicocca\n2) Banana (aiuto)",
                 {}},
        Spoiling{"ACommentWithoutAHedge",
                 kAilments,
                 "\n[1] Anemia",
                 "\n# The figures of a table.\n[1] Anemia",
                 {}},
        Spoiling{"TheFilesOwnCommentBelongsToNoRecord",
                 kAilments,
                 "# Elenco\n",
                 "# Elenco, a hedge\n",
                 {}}),
    [](const auto& info) { return info.param.name; });

// Keys are separated by "|". Two keys clash when they are equal, when one contains the other, as
// "poco cxab" contains "cxab", or when one is the start of the other, as "cxa" is of "cxab". The
// problem is placed on the later record and names the earlier one by number. Only keys of
// different records are compared: the unchanged "axac|noaxac" overlaps within its own record and
// raises nothing.
INSTANTIATE_TEST_SUITE_P(
    KeysOfTwoRecords, ContentTest,
    ::testing::Values(
        Spoiling{"TheSameKey",
                 kAilments,
                 "chiavi: axac|noaxac",
                 "chiavi: axac|axab",
                 {{kAilments, "chiavi: axac|axab",
                   "key \"axab\" and key \"axab\" of 1 \"Anemia\" find each "
                   "other"}}},
        Spoiling{"AKeyInsideAnother",
                 kCharacteristics,
                 "chiavi: cxac|nocxac",
                 "chiavi: cxac|poco cxab",
                 {{kCharacteristics, "chiavi: cxac|poco cxab",
                   "key \"poco cxab\" and key \"cxab\" of 1"}}},
        Spoiling{"AStemOfAnother",
                 kCharacteristics,
                 "chiavi: cxac|nocxac",
                 "chiavi: cxac|cxa",
                 {{kCharacteristics, "chiavi: cxac|cxa",
                   "key \"cxa\" and key \"cxab\" of 1"}}},
        Spoiling{"TheElementListMayShareThem",
                 kElements,
                 "chiavi: exac|noexac",
                 "chiavi: exac|exab",
                 {}}),
    [](const auto& info) { return info.param.name; });

// The caution list is part of the data folder: `check` refuses a folder
// without it or with a list it cannot read.
TEST(CautionListTest, AFolderWithoutItIsRefused) {
  // Starts from a complete set of sources, so the list removed next is the one thing wrong with
  // the folder.
  testing::FixtureSources sources =
      testing::ValidSources(testing::SmallCatalog());
  sources.texts.erase(std::string(kCautionListName));
  // The missing list must give a single problem: the rules that draw their stems from it may not
  // add complaints of their own about the otherwise valid sources.
  const Problems problems = testing::CheckSmall(sources);
  // An assertion that ends the test, because the lines below read the first element, which does
  // not exist if nothing was reported.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, kCautionListName);
  // Looks for part of the message only, so the rest of its wording can change without breaking the
  // test.
  EXPECT_NE(problems[0].what.find("cannot be read"), std::string::npos);
}

TEST(CautionListTest, EveryLineIsAKeyAndAStem) {
  Problems problems;
  // The text is passed in directly, and "gravi.txt" serves as the name under which problems are
  // reported. The valid "cautela:" and "commento:" lines are needed here, since a list without
  // them would add problems of its own.
  const CautionList list = ParseCautionList(
      "gravi.txt",
      "# commento\n\ngrave: emofili\ncautela:\nvaga: x\ncautela: aiuto\n"
      "commento: help\ngrave: diabet",
      problems);
  // Stems of one key keep their order even with other keys between them. The extra parentheses
  // keep the preprocessor from splitting the macro's arguments at the comma inside the braces.
  EXPECT_EQ(list.grave, (std::vector<std::string>{"emofili", "diabet"}));
  // The bare "cautela:" leaves no empty stem behind. One would matter, because stems match at the
  // start of words and the empty string starts every word.
  EXPECT_EQ(list.cautions, std::vector<std::string>{"aiuto"});
  EXPECT_EQ(list.hedges, std::vector<std::string>{"help"});
  EXPECT_EQ(problems, (Problems{{"gravi.txt", 4, "no stem after the key"},
                                {"gravi.txt", 5,
                                 "line must read \"grave: stem\", \"cautela: "
                                 "stem\" or \"commento: stem\""}}));
}

// A list can be well formed line by line and still be incomplete. With only "grave:" given, the
// two other kinds are each reported, in a fixed order that the comparison relies on.
TEST(CautionListTest, EachKindOfStemIsRequired) {
  Problems problems;
  ParseCautionList("gravi.txt", "grave: emofili\n", problems);
  EXPECT_EQ(problems, (Problems{{"gravi.txt", 0, "no \"cautela:\" line"},
                                {"gravi.txt", 0, "no \"commento:\" line"}}));
}

}  // namespace
}  // namespace quirnaldo::data
