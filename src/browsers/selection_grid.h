// The highlight bar of every list screen: it recolours the cells under the
// entry it stands on, moves with the arrows and the space bar, wraps around,
// and ends with the user's decision. It never writes text.
#ifndef QUIRNALDO_BROWSERS_SELECTION_GRID_H_
#define QUIRNALDO_BROWSERS_SELECTION_GRID_H_

#include <array>
#include <cstdint>

#include "console/console.h"

namespace quirnaldo {

inline constexpr int kMaxGridColumns = 3;

// One list screen's geometry and colours. Entries run down a column and
// continue at the top of the next (column-major); rows and columns 0-based.
struct GridSpec {
  int entry_count;
  int rows_per_column;
  int first_row;
  std::array<int, kMaxGridColumns> column_starts;
  std::array<int, kMaxGridColumns> bar_widths;
  uint8_t bar_attribute;
  int record_offset;  // added to the entry number: 26 on second pages
  bool page_key;      // "P" and "p" end the run with ChangePage
};

// The run of cells the bar covers on one row, 0-based.
struct BarSpan {
  int column;
  int row;
  int width;
  friend constexpr bool operator==(const BarSpan&, const BarSpan&) = default;
};

constexpr BarSpan SpanOf(const GridSpec& spec, int index) {
  const int list_column = index / spec.rows_per_column;
  return {spec.column_starts[list_column],
          spec.first_row + index % spec.rows_per_column,
          spec.bar_widths[list_column]};
}

// Every index has its place (N = columns × R) and every span stays on the
// screen, within column 76.
constexpr bool IsSound(const GridSpec& spec) {
  const int columns = spec.entry_count / spec.rows_per_column;
  if (spec.rows_per_column < 1 || columns < 1 || columns > kMaxGridColumns ||
      columns * spec.rows_per_column != spec.entry_count) {
    return false;
  }
  for (int index = 0; index < spec.entry_count; ++index) {
    const BarSpan span = SpanOf(spec, index);
    if (span.column < 0 || span.width < 1 || span.column + span.width > 76 ||
        span.row < 0 || span.row > 24) {
      return false;
    }
  }
  return true;
}

enum class GridEnd { kConfirmed, kBackToMenu, kChangePage };

struct GridResult {
  GridEnd end;
  int record_number = 0;  // with Confirmed only

  static constexpr GridResult Confirmed(int record_number) {
    return {GridEnd::kConfirmed, record_number};
  }
  static constexpr GridResult BackToMenu() { return {GridEnd::kBackToMenu}; }
  static constexpr GridResult ChangePage() { return {GridEnd::kChangePage}; }
  friend constexpr bool operator==(const GridResult&,
                                   const GridResult&) = default;
};

// Runs the bar over the list the caller has drawn in full, from entry 1
// until Enter, M or (with the page key) P. A span the bar leaves gets back
// the attributes it had before the bar came. Leaves the bar painted.
GridResult Choose(Console& console, const GridSpec& spec);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_SELECTION_GRID_H_
