#include "browsers/element_profile_view.h"

#include "browsers/clarification_page.h"
#include "browsers/element_list.h"
#include "browsers/list_browser.h"
#include "browsers/list_grids.h"

namespace quirnaldo {

namespace {

constexpr ListPage kListPages[] = {kElementListPage};

constexpr std::string_view kMoreText = "                   &";
constexpr RecordPageLine kProfilePage[] = {
    {},
    {" N. ## - &  ", true, {1}},
    {},
    {},
    {" Caratteristiche | &", false, {2}},
    {kMoreText, false, {3}},
    {kMoreText, false, {4}},
    {kMoreText, false, {5}},
    {},
    {" La sua carenza determina |"},
    {},
    {kMoreText, false, {6}},
    {kMoreText, false, {7}},
    {kMoreText, false, {8}},
    {},
    {" E' contenuto nei seguenti frutti : "},
    {},
    // Odd fruits on the first row, even ones on the second.
    {" Frutto 1 : &     Frutto 3 : &      Frutto 5 : & ", false, {9, 11, 13}},
    {" Frutto 2 : &     Frutto 4 : &      Frutto 6 : & ", false, {10, 12, 14}},
    {},
    {},
    {"                      Premi un tasto per proseguire."},
};

constexpr std::string_view kRefusal =
    "Numero di codice errato.Inserire un codice corretto";

// The message stays until a key is pressed; keys typed before it showed
// are dropped, so that it cannot flash by unread.
void RefuseCode(Console& console) {
  console.screen.ClearScreen();
  console.screen.WriteLine(kRefusal);
  console.keys.DiscardTypeAhead();
  console.keys.WaitKey();
}

void ShowNote(Console& console) {
  console.screen.ClearScreen();
  ClarificationPage(console);
}

constexpr ListBrowserSpec kProfiles = {
    .record = kElementProfileRecord,
    .colours = kElementProfileColours,
    .keeps_colours = true,
    .pages = kListPages,
    .record_page = {.lines = kProfilePage},
    .opening = ShowNote,
    .refusal = RefuseCode,
};

}  // namespace

void ElementProfileView(Console& console) { ListBrowser(console, kProfiles); }

}  // namespace quirnaldo
