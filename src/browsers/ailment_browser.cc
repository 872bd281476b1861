#include "browsers/ailment_browser.h"

#include <span>

#include "browsers/list_grids.h"
#include "browsers/list_names.h"
#include "browsers/two_page_browser.h"

namespace quirnaldo {

namespace {

// The name, then six fruits: the whole record.
constexpr int kFieldWidths[] = {35, 15, 15, 15, 15, 15, 15};

constexpr RecordPageLine kRecordPage[] = {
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

constexpr TwoPageBrowserSpec kAilments = {
    .file_name = "AFFEFRU.DAT",
    .record_length = 125,
    .field_widths = kFieldWidths,
    .foreground = 10,  // light green
    .background = 5,   // on magenta
    .pages = {{
        {
            .heading = "Elenco affezioni curate",
            .heading_column = 30,
            .names = std::span(kAilmentNames).first<26>(),
            .right_number_column = 42,
            .grid = kAilmentGrids[0],
        },
        {
            .heading = "Elenco affezioni   (2)",
            .heading_column = 30,
            .names = std::span(kAilmentNames).subspan<26, 26>(),
            .right_number_column = 42,
            .grid = kAilmentGrids[1],
        },
    }},
    .record_page = kRecordPage,
};

}  // namespace

void AilmentBrowser(Console& console) { TwoPageBrowser(console, kAilments); }

}  // namespace quirnaldo
