#include "browsers/characteristic_browser.h"

#include "browsers/list_grids.h"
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
            .names = {"Alcalinizzante del sangue",
                      "Anticancerogeno",
                      "Antidiarrotico",
                      "Antinevrotico",
                      "Antireumatico",
                      "Antiscorbutico",
                      "Antisettico",
                      "Astringente",
                      "Attivatore funzione epatica",
                      "Attivatore ricambio organico",
                      "Calcificante",
                      "Calmante",
                      "Cardioregolatore",
                      "Cardiotonico",
                      "Depurativo del sangue",
                      "Depuratore dei tessuti cutanei",
                      "Disinfettante apparato digerente",
                      "Disinfettante apparato urinario",
                      "Disinfettante intestinale",
                      "Disintossicante",
                      "Diuretico",
                      "Eliminatore cristalli vescica",
                      "Eliminatore cristalli articolaz.",
                      "Eliminatore delle tossine",
                      "Emolliente",
                      "Emostatico"},
            .right_number_column = 40,
            .grid = kCharacteristicGrids[0],
        },
        {
            .heading = "Elenco  Caratteristiche (2)",
            .heading_column = 28,
            .names = {"Equilibratore della nutrizione",
                      "Equilibratore funz.intestinale",
                      "Equilibratore dell'organismo",
                      "Equilibratore sistema nervoso",
                      "Espettorante",
                      "Fortificatore vasi sanguigni",
                      "Germicida",
                      "Lassativo",
                      "Nutriente",
                      "Regolatore ciclo mestruale",
                      "Ricostituente",
                      "Riduttore acido urico",
                      "Rigeneratore cellulare",
                      "Rigeneratore muscolare",
                      "Rigeneratore sistema nervoso",
                      "Rimineralizzante",
                      "Rinfrescante",
                      "Ringiovanitore dell'organismo",
                      "Stimolante dei reni",
                      "Sudorifero",
                      "Tonico",
                      "Tonico del cervello",
                      "Tonico del sistema nervoso",
                      "Tonico gastrico",
                      "Tonico del sistema venoso",
                      "Vermifugo"},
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
