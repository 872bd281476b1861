/*
 * Runs a list screen whose file, colours and pages come from the spec. Each turn draws the current
 * page, waits for the bar's decision, then leaves, switches page or reads the chosen record, which
 * is shown or refused. The file stays open across turns.
 */
#include "browsers/list_browser.h"

#include "browsers/selection_grid.h"
#include "records/record_file.h"

namespace quirnaldo {

namespace {

// The first page is shown in the browser's colours: on entry and after
// every record page.
void SetListColours(TextScreen& screen, const ListBrowserSpec& spec) {
  if (spec.keeps_colours) return;
  screen.ClearScreen();
  screen.SetColors(spec.colours.foreground, spec.colours.background);
}

void Start(Console& console, const ListBrowserSpec& spec) {
  // The opening runs first, so that the list's own colours replace those it leaves, unless the
  // spec keeps them.
  if (spec.opening) spec.opening(console);
  SetListColours(console.screen, spec);
}

void ShowRecordPage(Console& console, const ListBrowserSpec& spec,
                    const RecordFile& file, int record_number) {
  console.screen.ClearScreen();
  WriteRecordPage(console.screen, spec.record_page, file, record_number);
  console.keys.WaitKey();
}

}  // namespace

void ListBrowser(Console& console, const ListBrowserSpec& spec) {
  if (spec.clears_on_entry) console.screen.ClearScreen();
  RecordFile file =
      RecordFile::Open(spec.record.file_name, spec.record.record_length,
                       spec.record.Fields(), console.files);
  // P is accepted only with two pages, so 1 - page below stays 0 or 1.
  const bool two_pages = spec.pages.size() == 2;
  size_t page = 0;
  Start(console, spec);
  for (;;) {
    console.screen.ClearScreen();
    DrawListPage(console.screen, spec.pages[page]);
    const GridResult result =
        Choose(console, GridOf(spec.pages[page].list, spec.colours, two_pages));
    if (result.end == GridEnd::kBackToMenu) break;
    if (result.end == GridEnd::kChangePage) {
      page = 1 - page;
      continue;
    }
    file.ReadRecord(result.record_number);
    // Set before the refusal test, so that a refused record leads back to the first page as well.
    page = 0;
    if (spec.refusal && file.EndOfFile()) {
      spec.refusal(console);
      Start(console, spec);
      continue;
    }
    ShowRecordPage(console, spec, file, result.record_number);
    SetListColours(console.screen, spec);
  }
  file.Close();
}

}  // namespace quirnaldo
