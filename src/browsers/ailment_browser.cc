/*
 * Describes the ailments as constant tables and leaves all the control flow to ListBrowser. The
 * spec joins the record and colours with two list pages and the layout of the page for one record.
 */
#include "browsers/ailment_browser.h"

#include "browsers/list_browser.h"
#include "browsers/list_grids.h"
#include "browsers/two_page_list.h"

namespace quirnaldo {

namespace {

constexpr auto kFirstPageTexts = TwoPageTexts(30, "Elenco affezioni curate");
constexpr auto kSecondPageTexts = TwoPageTexts(30, "Elenco affezioni   (2)");
// Texts and lists are paired by position, so the heading marked (2) must stay with list 1.
constexpr ListPage kListPages[] = {
    {kFirstPageTexts, kAilmentLists[0], kTwoPageHelp},
    {kSecondPageTexts, kAilmentLists[1], kTwoPageHelp},
};

// In the heading ## stands for the number and & for field 1; fields 2-7 fill the six fruit lines.
constexpr RecordPageLine kPageLines[] = {
    {},
    {},
    {"    N. ## - & ", true, {1}},
    {},
    {},
    {"    Per la sua cura o per la prevenzione sono indicati i seguenti "
     "frutti : "},
    {},
    {},
    {"    1) & ", false, {2}},
    {},
    {"    2) & ", false, {3}},
    {},
    {"    3) & ", false, {4}},
    {},
    {"    4) & ", false, {5}},
    {},
    {"    5) & ", false, {6}},
    {},
    {"    6) & ", false, {7}},
    {},
    {},
    {"                          Premi un tasto per proseguire"
     "                    "},
};

constexpr ListBrowserSpec kAilments = {
    .record = kAilmentRecord,
    .colours = kAilmentColours,
    .pages = kListPages,
    .record_page = {.lines = kPageLines},
};

}  // namespace

void AilmentBrowser(Console& console) { ListBrowser(console, kAilments); }

}  // namespace quirnaldo
