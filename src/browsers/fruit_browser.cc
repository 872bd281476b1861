#include "browsers/fruit_browser.h"

#include "browsers/list_browser.h"
#include "browsers/list_grids.h"

namespace quirnaldo {

namespace {

constexpr FramedText kListTexts[] = {
    {3, 35, "Elenco frutti"},
    {4, 0, ""},
    {20, 0, ""},
    {21, 13, "Seleziona un frutto con le frecce o la barra e conferma"},
    {22, 13, "con ENTER. Premi M per tornare al menu principale."},
};

constexpr ListPage kListPages[] = {{.texts = kListTexts, .list = kFruitList}};

// Labels at column 2, "|" at column 21, every field at columns 23-77.
constexpr std::string_view kContinued = "                      & ";
constexpr RecordPageLine kPageLines[] = {
    {},
    {"                      N. ## - & ", true, {1}},
    {},
    {" Caratteristiche    | & ", false, {2}},
    {kContinued, false, {3}},
    {kContinued, false, {4}},
    {},
    {" Proprietà          | & ", false, {5}},
    {kContinued, false, {6}},
    {kContinued, false, {7}},
    {},
    {" Elementi contenuti | & ", false, {8}},
    {kContinued, false, {9}},
    {},
    {" Affezioni curate   | & ", false, {10}},
    {kContinued, false, {11}},
    {},
    {" Modo di impiego    | & ", false, {12}},
    {kContinued, false, {13}},
    {},
    {" Organi interessati | & ", false, {14}},
};

constexpr ListBrowserSpec kFruits = {
    .record = kFruitRecord,
    .clears_on_entry = false,
    .colours = kFruitColours,
    .pages = kListPages,
    .record_page = {.lines = kPageLines,
                    .prompt = {23, 25, " Premi un tasto per continuare"}},
};

}  // namespace

void FruitBrowser(Console& console) { ListBrowser(console, kFruits); }

}  // namespace quirnaldo
