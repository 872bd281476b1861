// The five browsers: a list screen over a data file, the highlight bar on
// it, and the record page of the entry chosen. One procedure, driven by a
// table of values for each browser.
#ifndef QUIRNALDO_BROWSERS_LIST_BROWSER_H_
#define QUIRNALDO_BROWSERS_LIST_BROWSER_H_

#include <span>

#include "browsers/list_screen.h"
#include "browsers/record_page.h"
#include "console/console.h"
#include "records/record_layout.h"

namespace quirnaldo {

struct ListBrowserSpec {
  RecordLayout record;
  // The screen is cleared before the file is opened.
  bool clears_on_entry = true;
  ListColours colours;
  // The list is drawn in the colours in force (the cautionary note's), which
  // `colours` repeat for the bar.
  bool keeps_colours = false;
  // One page, or two that P switches between.
  std::span<const ListPage> pages;
  RecordPage record_page;
  // Shown on entry and after a refused record.
  void (*opening)(Console&) = nullptr;
  // When given, a record the file does not hold whole is refused with it
  // instead of shown.
  void (*refusal)(Console&) = nullptr;
};

// Opens the file, runs the list and the record pages until M, closes it.
// Every list screen starts with the bar on entry 1, and a record page leads
// back to the first page.
void ListBrowser(Console& console, const ListBrowserSpec& spec);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_LIST_BROWSER_H_
