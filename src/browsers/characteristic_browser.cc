#include "browsers/characteristic_browser.h"

#include <span>

#include "browsers/list_grids.h"
#include "browsers/list_names.h"
#include "browsers/two_page_browser.h"

namespace quirnaldo {

namespace {

// The name, then five fruits; the last 5 bytes of a record belong to none.
constexpr int kFieldWidths[] = {40, 15, 15, 15, 15, 15};

constexpr RecordPageLine kRecordPage[] = {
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

constexpr TwoPageBrowserSpec kCharacteristics = {
    .file_name = "CARAFRU.DAT",
    .record_length = 120,
    .field_widths = kFieldWidths,
    .foreground = 14,  // yellow
    .background = 2,   // on green
    .pages = {{
        {
            .heading = "Elenco  Caratteristiche",
            .heading_column = 31,
            .names = std::span(kCharacteristicNames).first<26>(),
            .right_number_column = 40,
            .grid = kCharacteristicGrids[0],
        },
        {
            .heading = "Elenco  Caratteristiche (2)",
            .heading_column = 28,
            .names = std::span(kCharacteristicNames).subspan<26, 26>(),
            .right_number_column = 42,
            .grid = kCharacteristicGrids[1],
        },
    }},
    .record_page = kRecordPage,
};

}  // namespace

void CharacteristicBrowser(Console& console) {
  TwoPageBrowser(console, kCharacteristics);
}

}  // namespace quirnaldo
