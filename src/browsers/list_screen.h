// The parts of the framed list screens: fixed texts on framed rows and the
// numbered entries laid out in columns.
#ifndef QUIRNALDO_BROWSERS_LIST_SCREEN_H_
#define QUIRNALDO_BROWSERS_LIST_SCREEN_H_

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "browsers/selection_grid.h"
#include "console/text_screen.h"

namespace quirnaldo {

// Rows and columns 1-based. A framed row holding one text (UTF-8) from
// `column`; an empty text leaves the row empty between its "║".
struct FramedText {
  int row;
  int column;
  std::string_view text;
};

// Entries numbered from `first_number`, running down columns of `rows` rows
// from `first_row`; `number_columns` are the screen columns of each list
// column's two-place number.
struct ListEntries {
  std::span<const std::string_view> names;
  int first_number;
  int first_row;
  int rows;
  std::array<int, kMaxGridColumns> number_columns;
};

// "12) name", the number right-aligned in two places.
std::string EntryText(int number, std::string_view name);

void DrawFramedTexts(TextScreen& screen, std::span<const FramedText> rows);
void DrawListEntries(TextScreen& screen, const ListEntries& entries);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_LIST_SCREEN_H_
