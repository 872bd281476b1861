/*
 * Describes the characteristics as constant tables and hands them to ListBrowser, which does all
 * the work. The spec joins the record and colours with two list pages and the layout of the page
 * for one record.
 */
#include "browsers/characteristic_browser.h"

#include "browsers/list_browser.h"
#include "browsers/list_grids.h"
#include "browsers/two_page_list.h"

namespace quirnaldo {

namespace {

constexpr auto kFirstPageTexts = TwoPageTexts(31, "Elenco  Caratteristiche");
constexpr auto kSecondPageTexts =
    TwoPageTexts(28, "Elenco  Caratteristiche (2)");
// The heading marked (2) must stay with list 1, since texts and lists are paired by position.
constexpr ListPage kListPages[] = {
    {kFirstPageTexts, kCharacteristicLists[0], kTwoPageHelp},
    {kSecondPageTexts, kCharacteristicLists[1], kTwoPageHelp},
};

// Field 1 goes into the heading beside the number, and fields 2-6 fill the five fruit lines.
constexpr RecordPageLine kPageLines[] = {
    {},
    {},
    {"       N. ## - & ", true, {1}},
    {},
    {},
    {"       Caratteristica relativa ai seguenti frutti : "},
    {},
    {},
    {},
    {"       1) & ", false, {2}},
    {},
    {"       2) & ", false, {3}},
    {},
    {"       3) & ", false, {4}},
    {},
    {"       4) & ", false, {5}},
    {},
    {"       5) & ", false, {6}},
    {},
    {},
    {},
    {"                          Premi un tasto per proseguire"
     "                    "},
};

constexpr ListBrowserSpec kCharacteristics = {
    .record = kCharacteristicRecord,
    .colours = kCharacteristicColours,
    .pages = kListPages,
    .record_page = {.lines = kPageLines},
};

}  // namespace

void CharacteristicBrowser(Console& console) {
  ListBrowser(console, kCharacteristics);
}

}  // namespace quirnaldo
