/*
 * Draws the numbered fruits in three columns, runs the bar over them and shows the page of each
 * fruit confirmed, until M is pressed. One file stays open for the whole run: a confirmed entry is
 * read through it, and the page then takes its fields from there. The list is redrawn after every
 * page, so the bar starts again on entry 1.
 */
#include "browsers/fruit_browser.h"

#include "browsers/list_grids.h"
#include "browsers/list_names.h"
#include "browsers/list_screen.h"
#include "browsers/record_page.h"
#include "browsers/selection_grid.h"
#include "records/record_file.h"

namespace quirnaldo {

namespace {

constexpr std::string_view kFileName = "FRUTTA.DAT";
// The field widths below fill it exactly: 15 + 13 × 55 = 730.
constexpr int kRecordLength = 730;
// The name, then characteristics (3 lines), properties (3), elements
// contained (2), ailments treated (2), method of use (2), organs concerned.
constexpr int kFieldWidths[] = {15, 55, 55, 55, 55, 55, 55,
                                55, 55, 55, 55, 55, 55, 55};

constexpr int kYellow = 14;
constexpr int kBlue = 1;

constexpr FramedText kListTexts[] = {
    {3, 35, "Elenco frutti"},
    {4, 0, ""},
    {20, 0, ""},
    {21, 13, "Seleziona un frutto con le frecce o la barra e conferma"},
    {22, 13, "con ENTER. Premi M per tornare al menu principale."},
};

// These places must match kFruitList, from which kFruitGrid takes the bar. With 15 rows, entry 16
// stands at row 5, column 34, and one step right from entry 1 lands there; a change in one alone
// would set the bar beside its entry.
constexpr ListEntries kListEntries = {
    .names = kFruitNames,
    .first_number = 1,
    .first_row = 5,
    .rows = 15,
    .number_columns = {6, 34, 59},
};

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
constexpr int kPromptRow = 23;
constexpr int kPromptColumn = 25;
constexpr std::string_view kPrompt = " Premi un tasto per continuare";

void DrawList(TextScreen& screen) {
  screen.ClearScreen();
  screen.SetColors(kYellow, kBlue);
  screen.ClearScreen();
  screen.Panel(2, 23);
  DrawFramedTexts(screen, kListTexts);
  DrawListEntries(screen, kListEntries);
}

void ShowRecordPage(Console& console, RecordFile& file, int record_number) {
  // The read has to come first, since the page is filled from the file's fields.
  file.ReadRecord(record_number);
  console.screen.ClearScreen();
  WriteRecordPage(console.screen, kPageLines, file, record_number);
  console.screen.MoveCursor(kPromptRow, kPromptColumn);
  console.screen.WriteLine(kPrompt);
  console.keys.WaitKey();
}

}  // namespace

void FruitBrowser(Console& console) {
  RecordFile file =
      RecordFile::Open(kFileName, kRecordLength,
                       FieldLayout(std::span(kFieldWidths)), console.files);
  for (;;) {
    DrawList(console.screen);
    const GridResult result = Choose(console, kFruitGrid);
    // The fruit grid has no page key, so an end other than a confirmed entry is M.
    if (result.end != GridEnd::kConfirmed) break;
    ShowRecordPage(console, file, result.record_number);
  }
  file.Close();
}

}  // namespace quirnaldo
