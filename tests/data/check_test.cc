// The check on small spoilt sources: each edit of the small fixture must
// bring exactly the problems listed, each on its file and line.
#include <gtest/gtest.h>

#include "data_fixture.h"

namespace quirnaldo::data {
namespace {

using testing::ExpectProblems;
using testing::SmallCatalog;
using testing::Spoiling;
using testing::ValidSources;

// The tests below spoil these sources with one edit and compare the problems that follow. That
// says something about the edit only if the untouched sources give no problem at all, so when this
// test fails, look at it before the others.
TEST(CheckTest, TheSmallFixtureKeepsEveryRule) {
  const Problems problems = testing::CheckSmall(ValidSources(SmallCatalog()));
  // The problems are printed into a string so that a failure names them, where the check on
  // empty() alone would just say false.
  std::ostringstream listing;
  PrintProblems(problems, listing);
  EXPECT_TRUE(problems.empty()) << listing.str();
}

// A case holds its name, the file to edit, the text to find there, the text to put in its place,
// and the problems expected. A problem is given by its file, a piece of the line it is reported
// on, and a piece of the message. The text to find often runs over a line break to pick one record
// out of several alike. A piece such as "elementi: 1\n" ends in the break so that it does not
// match the line "elementi: 1 2".
class FormTest : public ::testing::TestWithParam<Spoiling> {};

// The three groups below share this body, so a new rule needs only a new case. The list of
// problems has to be complete: an edit that breaks two rules must name both, and an empty list
// says that the edit does no harm. Case names become part of the test names, so they consist of
// letters and digits and differ within a group.
TEST_P(FormTest, IsRefusedOnItsLine) { ExpectProblems(GetParam()); }

// The names serve twice in a case, for the file to be edited and for the file a problem must be
// reported on. In the cases below the two agree: a fault is reported where the edit was made, even
// when it shows only by comparison with a list, as a wrong record name does.
const std::string kFruits = "frutta.txt";
const std::string kCharacteristics = "carafru.txt";
const std::string kAilments = "affefru.txt";
const std::string kElements = "elecofru.txt";
const std::string kProfiles = "carefru.txt";

// Columns count characters of the whole line from 1, not bytes: the label and its bar take 20, so
// text added after "f2r3" starts at 27, and the euro sign after "È " is at 29 although È takes two
// bytes. Lengths count the field's text alone: "f2r2 cxac " and 46 more make 56. A missing line is
// reported on a neighbour, usually the next one, or the one before it at the end of a record.
// Continuation lines have the same blank label, so a lost one shows only at the next labelled
// line.
INSTANTIATE_TEST_SUITE_P(
    Fruits, FormTest,
    ::testing::Values(
        Spoiling{"TextOneTooLong",
                 kFruits,
                 "| f2r2 cxac",
                 "| f2r2 cxac " + std::string(46, 'x'),
                 {{kFruits, "f2r2",
                   "has 56 characters, more than its "
                   "field's 55"}}},
        Spoiling{"CapitalEGrave",
                 kFruits,
                 "| f2r3",
                 "| f2r3 È",
                 {{kFruits, "f2r3",
                   "not CP437: \"È\" at column 27 (write \"E'\")"}}},
        Spoiling{"EuroSign",
                 kFruits,
                 "| f2r3",
                 "| f2r3 5€",
                 {{kFruits, "f2r3", "not CP437: \"€\" at column 28"}}},
        Spoiling{"NotUtf8",
                 kFruits,
                 "| f2r3",
                 "| f2r3 \xE0",
                 {{kFruits, "f2r3", "not CP437: byte 224 (not UTF-8)"}}},
        Spoiling{"TwoBadCharacters",
                 kFruits,
                 "| f2r3",
                 "| f2r3 È €",
                 {{kFruits, "f2r3", "not CP437: \"È\" at column 27"},
                  {kFruits, "f2r3", "not CP437: \"€\" at column 29"}}},
        Spoiling{"Tab",
                 kFruits,
                 "| f2r3",
                 "| f2r3\tx",
                 {{kFruits, "f2r3", "not CP437: U+0009 at column 26"}}},
        // The glyphs of the codes the screen acts on: the bell, a line
        // break, a cleared page, a line break.
        Spoiling{"ControlCodes",
                 kFruits,
                 "| f2r3",
                 "| f2r3 • ♪ ♀ ◙",
                 {{kFruits, "f2r3", "\"•\" at column 27 is CP437 code 7"},
                  {kFruits, "f2r3", "\"♪\" at column 29 is CP437 code 13"},
                  {kFruits, "f2r3", "\"♀\" at column 31 is CP437 code 12"},
                  {kFruits, "f2r3", "\"◙\" at column 33 is CP437 code 10"}}},
        Spoiling{"ControlCodeInAName",
                 kFruits,
                 "[2] Banana",
                 "[2] Banana▲",
                 {{kFruits, "[2] Banana",
                   "\"▲\" at column 11 is CP437 code 30, a control code"},
                  {kFruits, "[2] Banana", "record name \"Banana▲\""}}},
        // A comment is no field: what it holds is never stored.
        Spoiling{"ControlCodeInAComment",
                 kFruits,
                 "# Le schede",
                 "# Le • schede",
                 {}},
        Spoiling{"RecordNumberSkipped",
                 kFruits,
                 "[2] Banana",
                 "[3] Banana",
                 {{kFruits, "[3] Banana", "record number 3 where 2 belongs"}}},
        Spoiling{"NameNotTheListOne",
                 kFruits,
                 "[2] Banana",
                 "[2] banana",
                 {{kFruits, "[2] banana",
                   "record name \"banana\" where the list has \"Banana\""}}},
        Spoiling{"HeaderWithoutBlank",
                 kFruits,
                 "[2] Banana",
                 "[2]Banana",
                 {{kFruits, "[2]Banana", "header must read \"[N] Name\""}}},
        Spoiling{"ContinuationMissing",
                 kFruits,
                 "                   | f2r5\n",
                 "",
                 {{kFruits, "Elementi contenuti | f2r7",
                   "missing line \"                   |\" before this one"}}},
        Spoiling{"GroupLineMissing",
                 kFruits,
                 "Proprietà          | f2r4\n",
                 "",
                 {{kFruits, "f2r5",
                   "missing line \"Proprietà          |\" before this one"}}},
        Spoiling{"LastLineMissing",
                 kFruits,
                 "Organi interessati | f2r13\n",
                 "",
                 {{kFruits, "f2r12",
                   "missing line \"Organi interessati "
                   "|\" after this one"}}},
        Spoiling{"ExtraLine",
                 kFruits,
                 "| f2r13\n",
                 "| f2r13\n                   | more\n",
                 {{kFruits, "| more", "extra line"}}},
        Spoiling{"WrongLabel",
                 kFruits,
                 "Modo di impiego    | f2r11",
                 "Modo d'impiego     | f2r11",
                 {{kFruits, "f2r11",
                   "label \"Modo d'impiego     |\" where \"Modo di impiego "
                   "   |\" belongs"}}},
        Spoiling{"NoBlankAfterBar",
                 kFruits,
                 "| f2r12",
                 "|f2r12",
                 {{kFruits, "|f2r12", "a blank must follow \"|\""}}},
        Spoiling{
            "KeyLineMissing",
            kFruits,
            "[2] Banana\ncaratteristiche: 1 2\naffezioni: 1 2\n",
            "[2] Banana\ncaratteristiche: 1 2\n",
            {{kFruits, "[2] Banana", "the record has no \"affezioni:\" line"}}},
        Spoiling{"KeyLineTwice",
                 kFruits,
                 "elementi: 1 2\nCaratteristiche    | f2r1",
                 "elementi: 1 2\nelementi: 1\nCaratteristiche    | f2r1",
                 {{kFruits, "elementi: 1\n", "second \"elementi:\" line"}}},
        Spoiling{"UnknownKey",
                 kFruits,
                 "[2] Banana\n",
                 "[2] Banana\ncolore: giallo\n",
                 {{kFruits, "colore:", "unknown key \"colore:\""}}},
        Spoiling{"NumberBeyondTheList",
                 kFruits,
                 "[2] Banana\ncaratteristiche: 1 2",
                 "[2] Banana\ncaratteristiche: 1 2 3",
                 {{kFruits, "caratteristiche: 1 2 3",
                   "\"3\" is not a number from 1 to 2"}}},
        Spoiling{
            "NumberTwice",
            kFruits,
            "[2] Banana\ncaratteristiche: 1 2",
            "[2] Banana\ncaratteristiche: 1, 2, 1",
            {{kFruits, "caratteristiche: 1, 2, 1", "number 1 given twice"}}},
        Spoiling{"UnreadableLine",
                 kFruits,
                 "| f2r13\n",
                 "| f2r13\nf2r14\n",
                 {{kFruits, "f2r14", "unreadable line"}}},
        Spoiling{"TextBeforeTheFirstRecord",
                 kFruits,
                 "# Le schede",
                 "Le schede",
                 {{kFruits, "Le schede", "line before the first record"}}}),
    [](const auto& info) { return info.param.name; });

// These files give a record numbered fruit lines instead of labelled text. A single lost line is
// reported on the one after it, but a record that lost them all gets one problem on its header,
// not five. A lost last record has no line of its own either, so the count of records is reported
// on the last line left in the file. The key "fonte:" is required in the elements file and unknown
// in the characteristics file, so the set of keys depends on the kind of list.
INSTANTIATE_TEST_SUITE_P(
    Lists, FormTest,
    ::testing::Values(
        Spoiling{"FruitLineMissing",
                 kCharacteristics,
                 "3) Fico d'India\n",
                 "",
                 {{kCharacteristics, "4) Mela",
                   "missing line \"3)\" before this one"}}},
        Spoiling{"FruitLineMisnumbered",
                 kCharacteristics,
                 "3) Fico d'India",
                 "4) Fico d'India",
                 {{kCharacteristics, "4) Fico d'India",
                   "label \"4)\" where \"3)\" belongs"}}},
        Spoiling{"FruitLineExtra",
                 kAilments,
                 "6) Albicocca\n",
                 "6) Albicocca\n7) Albicocca\n",
                 {{kAilments, "7) Albicocca", "extra line \"7)\""}}},
        Spoiling{
            "NoFruitLines",
            kCharacteristics,
            "chiavi: cxac|nessuna\n1) Banana\n2) Fico d'India\n3) Mela\n4) "
            "Mora di gelso\n5) Uva\n",
            "chiavi: cxac|nessuna\n",
            {{kCharacteristics, "[2] Lassativo",
              "the record has none of its 5 lines"}}},
        Spoiling{"KeysMissing",
                 kElements,
                 "chiavi: exac|nessuna\n",
                 "",
                 {{kElements, "[2] Vitamina B1",
                   "the record has no \"chiavi:\" line"}}},
        Spoiling{"EmptyKey",
                 kElements,
                 "chiavi: exac|nessuna",
                 "chiavi: exac||nessuna",
                 {{kElements, "chiavi: exac||", "empty key"}}},
        Spoiling{"NoBlankAfterNumber",
                 kCharacteristics,
                 "2) Banana",
                 "2)Banana",
                 {{kCharacteristics, "2)Banana", "a blank must follow \")\""}}},
        Spoiling{"LastRecordMissing",
                 kElements,
                 "\n[2] Vitamina B1\nchiavi: exac|nessuna\n1) Banana\n2) Fico "
                 "d'India\n3) Mela\n4) Mora di gelso\n5) Uva\nfonte: "
                 "tabella di prova, 2000\n",
                 "",
                 {{kElements, "fonte: tabella di prova, 2000",
                   "records: 1 in the source, 2 in the list"}}},
        Spoiling{
            "SourceMissing",
            kElements,
            "5) Mora di gelso\nfonte: tabella di prova, 2000\n",
            "5) Mora di gelso\n",
            {{kElements, "[1] Ferro", "the record has no \"fonte:\" line"}}},
        Spoiling{"SourceEmpty",
                 kElements,
                 "fonte: tabella di prova, 2000",
                 "fonte:   ",
                 {{kElements, "fonte:   ", "\"fonte:\" names no source"}}},
        Spoiling{
            "SourceTwice",
            kElements,
            "fonte: tabella di prova, 2000\n",
            "fonte: tabella di prova, 2000\nfonte: altra tabella\n",
            {{kElements, "fonte: altra tabella", "second \"fonte:\" line"}}},
        Spoiling{
            "SourceInACharacteristicsList",
            kCharacteristics,
            "chiavi: cxac|nessuna\n",
            "chiavi: cxac|nessuna\nfonte: tabella di prova, 2000\n",
            {{kCharacteristics, "fonte: tabella", "unknown key \"fonte:\""}}}),
    [](const auto& info) { return info.param.name; });

// Fruit names must fit a field of 10, and a "breve:" line gives the short form of a longer one:
// "Mora di gelso" has 13 characters, "Mora di ge" exactly 10. Spoiling that line therefore brings
// three problems, the line itself and the use of the long name in both records. The number of
// fruits is compared with the record, so dropping one of six is reported on the "frutti:" line.
// Profile text may have 60 characters where a fruit's has 55: "e2r6 " and 56 more make 61.
INSTANTIATE_TEST_SUITE_P(
    Profiles, FormTest,
    ::testing::Values(
        Spoiling{"FiveFruits",
                 kProfiles,
                 "Mora di gelso, Uva, Albicocca\n",
                 "Mora di gelso, Uva\n",
                 {{kProfiles, "frutti: Banana",
                   "\"frutti:\" lists 5 fruits where the record has 6"}}},
        Spoiling{"FruitsTwice",
                 kProfiles,
                 "\n[2] Vitamina B1",
                 "frutti: Uva\n\n[2] Vitamina B1",
                 {{kProfiles, "frutti: Uva\n", "second \"frutti:\" line"}}},
        Spoiling{
            "FruitsMissing",
            kProfiles,
            "frutti: Albicocca, Banana, Fico d'India, Mela, Mora di "
            "gelso, Uva\n",
            "",
            {{kProfiles, "[1] Ferro", "the record has no \"frutti:\" line"}}},
        Spoiling{"ShortFormInARecord",
                 kProfiles,
                 "[2] Vitamina B1\n",
                 "[2] Vitamina B1\nbreve: Uva secca = Uva secca\n",
                 {{kProfiles, "breve: Uva secca",
                   "\"breve:\" lines belong before the first record"}}},
        Spoiling{"ShortFormWithoutEquals",
                 kProfiles,
                 "breve: Mora di gelso = Mora di ge",
                 "breve: Mora di gelso",
                 {{kProfiles, "breve: Mora di gelso", "short form must read"},
                  {kProfiles, "frutti: Albicocca",
                   "\"Mora di gelso\" is longer than the field of 10"},
                  {kProfiles, "frutti: Banana",
                   "\"Mora di gelso\" is longer than the field of 10"}}},
        Spoiling{"ProfileLineMissing",
                 kProfiles,
                 "                | e2r3\n",
                 "",
                 {{kProfiles, "Carenza         | e2r5",
                   "missing line \"                |\" before this one"}}},
        Spoiling{"ControlCodeInAProfile",
                 kProfiles,
                 "| e2r6",
                 "| e2r6 ☺",
                 {{kProfiles, "e2r6", "is CP437 code 1, a control code"}}},
        Spoiling{"ProfileTextTooLong",
                 kProfiles,
                 "| e2r6",
                 "| e2r6 " + std::string(56, 'x'),
                 {{kProfiles, "e2r6",
                   "has 61 characters, more than its "
                   "field's 60"}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quirnaldo::data
