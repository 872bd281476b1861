// The rules between the sources, on the small fixture: a record that names
// a fruit is listed back on the fruit's page, and what a page lists has a
// key of its record in the right lines of the page.
#include <gtest/gtest.h>

#include "data_fixture.h"

namespace quirnaldo::data {
namespace {

using testing::ExpectProblems;
using testing::Spoiling;

// These names are both the keys of FixtureSources::texts and what Problem::file is compared with,
// once CheckSmall has cut it to the bare file name.
const std::string kFruits = "frutta.txt";
const std::string kCharacteristics = "carafru.txt";
const std::string kAilments = "affefru.txt";
const std::string kElements = "elecofru.txt";
// A profile names six fruits and an elecofru record five, so with element 1 the sixth, Uva, is
// linked through this file alone.
const std::string kProfiles = "carefru.txt";

class CrossReferenceTest : public ::testing::TestWithParam<Spoiling> {};

// ExpectProblems demands the exact number of problems, so a case with an empty list asserts that
// the edited page still passes. Lines are looked up in the text after the edit, so `at` must still
// be found there.
TEST_P(CrossReferenceTest, IsCheckedBothWays) { ExpectProblems(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    ListedBack, CrossReferenceTest,
    ::testing::Values(
        Spoiling{"Characteristic",
                 kFruits,
                 "caratteristiche: 1\n",
                 "caratteristiche:\n",
                 {{kCharacteristics, "1) Albicocca",
                   "characteristic 1 names \"Albicocca\", whose "
                   "\"caratteristiche:\" line (frutta.txt:4) lacks 1"}}},
        Spoiling{"Ailment",
                 kFruits,
                 "affezioni: 1 2\n",
                 "affezioni: 2\n",
                 {{kAilments, "1) Albicocca",
                   "ailment 1 names \"Albicocca\", whose \"affezioni:\" line "
                   "(frutta.txt:5) lacks 1"}}},
        // Element 1 names Albicocca both in elecofru and in carefru.
        Spoiling{"ElementInBothFiles",
                 kFruits,
                 "elementi: 1 2\n",
                 "elementi: 2\n",
                 {{kElements, "1) Albicocca",
                   "element 1 names \"Albicocca\", whose \"elementi:\" line "
                   "(frutta.txt:6) lacks 1"},
                  {kProfiles, "frutti: Albicocca",
                   "element 1 names \"Albicocca\""}}},
        // Element 1 names Uva in its profile only.
        Spoiling{
            "ElementInTheProfiles",
            kFruits,
            "elementi: 1 2\nCaratteristiche    | f6r1",
            "elementi: 2\nCaratteristiche    | f6r1",
            {{kProfiles, "frutti: Albicocca", "element 1 names \"Uva\""}}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    KeysOnThePage, CrossReferenceTest,
    ::testing::Values(
        Spoiling{"CharacteristicKeyMissing",
                 kFruits,
                 "| f2r2 cxac",
                 "| f2r2",
                 {{kFruits, "caratteristiche: 1 2",
                   "characteristic 2 \"Lassativo\" is listed, but none of "
                   "its keys (cxac|nocxac, carafru.txt:12) appears in the "
                   "Caratteristiche or Proprietà lines"}}},
        Spoiling{"KeyInTheProperties",
                 kFruits,
                 "| f2r2 cxac\n                   | f2r3 (Pomum fixturae)\n"
                 "Proprietà          | f2r4\n",
                 "| f2r2\n                   | f2r3 (Pomum fixturae)\n"
                 "Proprietà          | f2r4 cxac\n",
                 {}},
        Spoiling{"AnotherKeyInAnotherCase",
                 kFruits,
                 "| f2r2 cxac",
                 "| f2r2 NOCXAC",
                 {}},
        Spoiling{"KeyAsAStem", kFruits, "| f2r2 cxac", "| f2r2 cxacco", {}},
        Spoiling{"KeyInsideAWord",
                 kFruits,
                 "| f2r2 cxac",
                 "| f2r2 xcxac",
                 {{kFruits, "caratteristiche: 1 2",
                   "characteristic 2 \"Lassativo\" is listed"}}},
        Spoiling{"AilmentKeyInTheWrongLines",
                 kFruits,
                 "| f2r10 axac\nModo di impiego    | f2r11",
                 "| f2r10\nModo di impiego    | f2r11 axac",
                 {{kFruits,
                   "affezioni: 1 2\nelementi: 1 2\nCaratteristiche "
                   "   | f2r1",
                   "ailment 2 \"Gotta\" is listed, but none of its keys "
                   "(axac|noaxac, affefru.txt:13) appears in the Affezioni "
                   "curate lines"}}},
        Spoiling{"ElementKeyMissing",
                 kFruits,
                 "| f2r8 exac",
                 "| f2r8",
                 {{kFruits, "elementi: 1 2\nCaratteristiche    | f2r1",
                   "element 2 \"Vitamina B1\" is listed, but none of its "
                   "keys (exac|noexac, elecofru.txt:13) appears in the "
                   "Elementi contenuti lines"}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quirnaldo::data
