/*
 * Alternates between the list of elements and the page of the chosen one, reading each record from
 * a file that stays open for the whole visit. The grid's result carries the record number to
 * ShowRecordPage, and any end other than a confirmation leads back to the caller. DrawList sets
 * yellow on cyan, which the record page keeps.
 */
#include "browsers/element_browser.h"

#include "browsers/element_list.h"
#include "browsers/list_grids.h"
#include "browsers/record_page.h"
#include "browsers/selection_grid.h"
#include "records/record_file.h"

namespace quirnaldo {

namespace {

constexpr std::string_view kFileName = "Elecofru.dat";
constexpr int kRecordLength = 100;
// The element's name, then five fruits; bytes 95-99 belong to none.
constexpr int kFieldWidths[] = {20, 15, 15, 15, 15, 15};

constexpr int kYellow = 14;
constexpr int kCyan = 3;

constexpr RecordPageLine kRecordPage[] = {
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

void DrawList(TextScreen& screen) {
  screen.ClearScreen();
  screen.SetColors(kYellow, kCyan);
  screen.ClearScreen();
  ElementList(screen);
}

void ShowRecordPage(Console& console, RecordFile& file, int record_number) {
  // The record must be read first, because WriteRecordPage takes the fields from the file object.
  file.ReadRecord(record_number);
  console.screen.ClearScreen();
  WriteRecordPage(console.screen, kRecordPage, file, record_number);
  console.keys.WaitKey();
}

}  // namespace

void ElementBrowser(Console& console) {
  console.screen.ClearScreen();
  RecordFile file =
      RecordFile::Open(kFileName, kRecordLength,
                       FieldLayout(std::span(kFieldWidths)), console.files);
  for (;;) {
    // Drawn anew on each round, since the record page has cleared the list.
    DrawList(console.screen);
    const GridResult result = Choose(console, kElementGrid);
    if (result.end != GridEnd::kConfirmed) break;
    ShowRecordPage(console, file, result.record_number);
  }
  file.Close();
}

}  // namespace quirnaldo
