// The parts of the framed list screens: fixed texts on framed rows, the
// numbered entries laid out in columns, and the bar over them, all drawn
// from one description of each list.
#ifndef QUIRNALDO_BROWSERS_LIST_SCREEN_H_
#define QUIRNALDO_BROWSERS_LIST_SCREEN_H_

#include <array>
#include <cstdint>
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

// A list's colours. The bar's foreground is the list's background.
struct ListColours {
  int foreground;
  int background;
  int bar_background;

  constexpr uint8_t bar_attribute() const {
    return static_cast<uint8_t>(bar_background * 16 + background);
  }
};

// Where a list's entries stand and the bar over them, 1-based. Entries are
// numbered from `first_number` and run down columns of `rows` rows from
// `first_row`; each list column has its two-place numbers at
// `number_columns` and a bar from `bar_columns`, `bar_widths` cells wide.
struct ListGeometry {
  std::span<const std::string_view> names;
  int first_number;
  int first_row;
  int rows;
  std::array<int, kMaxGridColumns> number_columns;
  std::array<int, kMaxGridColumns> bar_columns;
  std::array<int, kMaxGridColumns> bar_widths;
};

// One list screen inside the frame: the texts, then the entries, then the
// help lines (the one-page lists have theirs among the texts).
struct ListPage {
  std::span<const FramedText> texts;
  ListGeometry list;
  std::span<const FramedText> help = {};
};

// The bar over `list` in `colours`; the page key on two-page lists.
constexpr GridSpec GridOf(const ListGeometry& list, const ListColours& colours,
                          bool page_key) {
  GridSpec grid = {
      .entry_count = static_cast<int>(list.names.size()),
      .rows_per_column = list.rows,
      .first_row = list.first_row - 1,
      .column_starts = {},
      .bar_widths = list.bar_widths,
      .bar_attribute = colours.bar_attribute(),
      .record_offset = list.first_number - 1,
      .page_key = page_key,
  };
  for (int column = 0; column < kMaxGridColumns; ++column) {
    if (list.bar_widths[column] > 0) {
      grid.column_starts[column] = list.bar_columns[column] - 1;
    }
  }
  return grid;
}

// "12) name", the number right-aligned in two places.
std::string EntryText(int number, std::string_view name);

void DrawFramedTexts(TextScreen& screen, std::span<const FramedText> rows);
void DrawListEntries(TextScreen& screen, const ListGeometry& list);
// Draws the frame and `page` in the current colours.
void DrawListPage(TextScreen& screen, const ListPage& page);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_LIST_SCREEN_H_
