#include "browsers/element_browser.h"

#include "browsers/element_list.h"
#include "browsers/list_browser.h"
#include "browsers/list_grids.h"

namespace quirnaldo {

namespace {

constexpr ListPage kListPages[] = {kElementListPage};

constexpr RecordPageLine kPageLines[] = {
    {},
    {},
    {"       N. ## - & ", true, {1}},
    {},
    {},
    {"       Esso è contenuto in discreta quantità nei seguenti frutti : "},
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
    {"                         Premi un tasto per proseguire"},
};

constexpr ListBrowserSpec kElements = {
    .record = kElementRecord,
    .colours = kElementColours,
    .pages = kListPages,
    .record_page = {.lines = kPageLines},
};

}  // namespace

void ElementBrowser(Console& console) { ListBrowser(console, kElements); }

}  // namespace quirnaldo
