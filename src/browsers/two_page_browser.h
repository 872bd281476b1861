// The browsers whose list runs over two pages of 26 entries in two columns
// (characteristics, ailments): one procedure, driven by a table of values.
#ifndef QUIRNALDO_BROWSERS_TWO_PAGE_BROWSER_H_
#define QUIRNALDO_BROWSERS_TWO_PAGE_BROWSER_H_

#include <array>
#include <span>
#include <string_view>

#include "browsers/record_page.h"
#include "browsers/selection_grid.h"
#include "console/console.h"

namespace quirnaldo {

inline constexpr int kEntriesPerPage = 26;

struct ListPageSpec {
  std::string_view heading;  // on row 4
  int heading_column;
  // The page's entries in number order: 13 in the left column, 13 right.
  std::span<const std::string_view, kEntriesPerPage> names;
  int right_number_column;  // the left column's numbers stand at 6-7
  GridSpec grid;
};

struct TwoPageBrowserSpec {
  std::string_view file_name;
  int record_length;
  std::span<const int> field_widths;
  int foreground;
  int background;
  std::array<ListPageSpec, 2> pages;
  std::span<const RecordPageLine> record_page;  // from row 1
};

// Opens the file, runs the list pages and record pages until M, closes it.
void TwoPageBrowser(Console& console, const TwoPageBrowserSpec& spec);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_TWO_PAGE_BROWSER_H_
