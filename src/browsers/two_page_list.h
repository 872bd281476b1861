// What the two two-page lists (characteristics, ailments) have in common:
// 26 entries a page in two columns of 13, the rows around them and the
// help lines.
#ifndef QUIRNALDO_BROWSERS_TWO_PAGE_LIST_H_
#define QUIRNALDO_BROWSERS_TWO_PAGE_LIST_H_

#include <array>
#include <span>
#include <string_view>

#include "browsers/list_screen.h"

namespace quirnaldo {

inline constexpr int kEntriesPerPage = 26;

// Page `page` (0 or 1) of a list: entries from row 6, the left column's
// numbers at columns 6-7, each bar from the cell before its column's
// numbers.
constexpr ListGeometry TwoColumnPage(std::span<const std::string_view> names,
                                     int page, int right_number_column,
                                     int left_bar_width, int right_bar_width) {
  return {
      .names = names.subspan(page * kEntriesPerPage, kEntriesPerPage),
      .first_number = 1 + page * kEntriesPerPage,
      .first_row = 6,
      .rows = 13,
      .number_columns = {6, right_number_column},
      .bar_columns = {5, right_number_column - 1},
      .bar_widths = {left_bar_width, right_bar_width},
  };
}

// The heading on row 4 between empty rows.
constexpr std::array<FramedText, 4> TwoPageTexts(int heading_column,
                                                 std::string_view heading) {
  return {{{3, 0, ""}, {4, heading_column, heading}, {5, 0, ""}, {19, 0, ""}}};
}

inline constexpr FramedText kTwoPageHelp[] = {
    {20, 13, "Seleziona una voce con le frecce o con la barra e conferma"},
    {21, 13, "con ENTER. Premi P per cambiare pagina. Premi M per tornare"},
    {22, 13, "al menu principale."},
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_TWO_PAGE_LIST_H_
