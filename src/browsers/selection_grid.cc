#include "browsers/selection_grid.h"

#include <optional>

namespace quirnaldo {

namespace {

// A move of the bar: entries in number order plus whole list columns.
struct Move {
  int entries;
  int columns;
};

struct KeyMove {
  Key key;
  Move move;
};

constexpr KeyMove kMoves[] = {
    {Key::Char(' '), {1, 0}},
    {Key::Extended(scan::kUp), {-1, 0}},
    {Key::Extended(scan::kDown), {1, 0}},
    {Key::Extended(scan::kRight), {0, 1}},
    {Key::Extended(scan::kLeft), {0, -1}},
};

std::optional<Move> MoveOf(const Key& key) {
  for (const KeyMove& entry : kMoves) {
    if (entry.key == key) return entry.move;
  }
  return std::nullopt;
}

bool IsLetter(const Key& key, char upper) {
  return key == Key::Char(upper) || key == Key::Char(upper - 'A' + 'a');
}

void Paint(TextScreen& screen, const BarSpan& span, uint8_t attribute) {
  screen.PaintAttribute(span.column, span.row, span.width, 1, attribute);
}

// Two separate tests, as no step is larger than a column of R <= N entries.
int Wrap(int index, int entry_count) {
  if (index < 0) index += entry_count;
  if (index > entry_count - 1) index -= entry_count;
  return index;
}

}  // namespace

GridResult Choose(Console& console, const GridSpec& spec) {
  int index = 0;
  for (;;) {
    const BarSpan bar = SpanOf(spec, index);
    Paint(console.screen, bar, spec.bar_attribute);
    std::optional<Move> move;
    while (!move) {
      const Key key = console.keys.ReadKey();
      if (IsLetter(key, 'M')) return GridResult::BackToMenu();
      if (spec.page_key && IsLetter(key, 'P')) return GridResult::ChangePage();
      if (key == Key::Char(keycode::kEnter)) {
        return GridResult::Confirmed(index + 1 + spec.record_offset);
      }
      // Any other key is ignored: the bar stays painted where it is.
      move = MoveOf(key);
    }
    index = Wrap(index + move->entries + move->columns * spec.rows_per_column,
                 spec.entry_count);
    Paint(console.screen, bar, spec.normal_attribute);
  }
}

}  // namespace quirnaldo
