/*
 * Runs a two-page list as a loop: the current page is drawn, Choose works its selection grid, and
 * the result decides the next step. Going back to the menu ends the loop, a page change flips the
 * index, and a chosen entry is read from the record file and shown until a key comes, after which
 * the first page returns. The file stays open throughout, and one page index picks the heading,
 * names, first number and grid together, so they cannot disagree.
 */
#include "browsers/two_page_browser.h"

#include "browsers/list_screen.h"
#include "records/record_file.h"

namespace quirnaldo {

namespace {

constexpr int kRowsPerColumn = 13;
// The 13 rows from here end at row 18, just above the empty row 19.
constexpr int kFirstListRow = 6;
constexpr int kLeftNumberColumn = 6;

constexpr FramedText kEmptyRows[] = {{3, 0, ""}, {5, 0, ""}, {19, 0, ""}};
constexpr FramedText kHelpRows[] = {
    {20, 13, "Seleziona una voce con le frecce o con la barra e conferma"},
    {21, 13, "con ENTER. Premi P per cambiare pagina. Premi M per tornare"},
    {22, 13, "al menu principale."},
};

void DrawListPage(TextScreen& screen, const ListPageSpec& page,
                  int first_number) {
  screen.ClearScreen();
  screen.Panel(2, 23);
  DrawFramedTexts(screen, kEmptyRows);
  const FramedText heading[] = {{4, page.heading_column, page.heading}};
  DrawFramedTexts(screen, heading);
  DrawListEntries(screen, {.names = page.names,
                           .first_number = first_number,
                           .first_row = kFirstListRow,
                           .rows = kRowsPerColumn,
                           .number_columns = {kLeftNumberColumn,
                                              page.right_number_column}});
  DrawFramedTexts(screen, kHelpRows);
}

void ShowRecordPage(Console& console, const TwoPageBrowserSpec& spec,
                    RecordFile& file, int record_number) {
  file.ReadRecord(record_number);
  console.screen.ClearScreen();
  WriteRecordPage(console.screen, spec.record_page, file, record_number);
  console.keys.WaitKey();
}

// List page 1 is shown in the browser's colours: on entry and after every
// record page.
void SetPageColours(TextScreen& screen, const TwoPageBrowserSpec& spec) {
  screen.ClearScreen();
  screen.SetColors(spec.foreground, spec.background);
}

}  // namespace

void TwoPageBrowser(Console& console, const TwoPageBrowserSpec& spec) {
  TextScreen& screen = console.screen;
  screen.ClearScreen();
  RecordFile file =
      RecordFile::Open(spec.file_name, spec.record_length,
                       FieldLayout(spec.field_widths), console.files);
  int page = 0;
  SetPageColours(screen, spec);
  for (;;) {
    // Numbers run on across the pages: page 0 starts at 1, page 1 at 1 + 1 * 26 = 27.
    DrawListPage(screen, spec.pages[page], 1 + page * kEntriesPerPage);
    const GridResult result = Choose(console, spec.pages[page].grid);
    if (result.end == GridEnd::kBackToMenu) break;
    if (result.end == GridEnd::kChangePage) {
      // Swaps 0 and 1, so the index never leaves the two pages.
      page = 1 - page;
      continue;
    }
    ShowRecordPage(console, spec, file, result.record_number);
    page = 0;
    SetPageColours(screen, spec);
  }
  file.Close();
}

}  // namespace quirnaldo
