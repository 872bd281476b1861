#include "browsers/element_profile_view.h"

#include "browsers/clarification_page.h"
#include "browsers/element_list.h"
#include "browsers/list_grids.h"
#include "browsers/record_page.h"
#include "browsers/selection_grid.h"
#include "records/record_file.h"

namespace quirnaldo {

namespace {

constexpr std::string_view kFileName = "CAREFRU.DAT";
constexpr int kRecordLength = 600;
// The element's name, its characteristics (4 lines), what a lack of it
// causes (3 lines), six fruits; bytes 495-599 belong to none.
constexpr int kFieldWidths[] = {15, 60, 60, 60, 60, 60, 60,
                                60, 10, 10, 10, 10, 10, 10};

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

void ShowProfilePage(Console& console, const RecordFile& file,
                     int record_number) {
  console.screen.ClearScreen();
  WriteRecordPage(console.screen, kProfilePage, file, record_number);
  console.keys.WaitKey();
}

// The message stays until a key is pressed; keys typed before it showed
// are dropped, so that it cannot flash by unread.
void RefuseCode(Console& console) {
  console.screen.ClearScreen();
  console.screen.WriteLine(kRefusal);
  console.keys.DiscardTypeAhead();
  console.keys.WaitKey();
}

// The list and its profile pages until M (true) or a code the file holds
// no whole record for (false).
bool ChooseProfiles(Console& console, RecordFile& file) {
  for (;;) {
    console.screen.ClearScreen();
    // The colours are the note's white on red.
    ElementList(console.screen);
    const GridResult result = Choose(console, kElementProfileGrid);
    if (result.end != GridEnd::kConfirmed) return true;
    file.ReadRecord(result.record_number);
    if (file.EndOfFile()) return false;
    ShowProfilePage(console, file, result.record_number);
  }
}

}  // namespace

void ElementProfileView(Console& console) {
  console.screen.ClearScreen();
  RecordFile file =
      RecordFile::Open(kFileName, kRecordLength,
                       FieldLayout(std::span(kFieldWidths)), console.files);
  for (;;) {
    console.screen.ClearScreen();
    ClarificationPage(console);
    if (ChooseProfiles(console, file)) break;
    RefuseCode(console);
  }
  file.Close();
}

}  // namespace quirnaldo
