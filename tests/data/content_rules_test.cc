// The rules within one source beyond its form, on the small fixture: known
// fruits, filled lines, all fruits named once, the short forms.
#include <gtest/gtest.h>

#include "data_fixture.h"

namespace quirnaldo::data {
namespace {

using testing::ExpectProblems;
using testing::Spoiling;

const std::string kFruits = "frutta.txt";
const std::string kCharacteristics = "carafru.txt";
const std::string kAilments = "affefru.txt";
const std::string kElements = "elecofru.txt";
const std::string kProfiles = "carefru.txt";

class ContentTest : public ::testing::TestWithParam<Spoiling> {};

TEST_P(ContentTest, IsRefusedOnItsLine) { ExpectProblems(GetParam()); }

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
                      Spoiling{
                          "EmptyFruitLine",
                          kCharacteristics,
                          "3) Fico d'India",
                          "3)",
                          {{kCharacteristics, "3)\n", "fruit 3 is empty"}}},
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

}  // namespace
}  // namespace quirnaldo::data
