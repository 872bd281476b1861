#include "browsers/selection_grid.h"

#include <array>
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

// The attributes under the bar, saved before it is painted, so that the
// span it leaves gets back exactly what it had, whatever the display kind
// made of the list's colours.
class SavedSpan {
 public:
  SavedSpan(const TextScreen& screen, const BarSpan& span) : span_(span) {
    for (int cell = 0; cell < span.width; ++cell) {
      attributes_[cell] =
          screen.At(span.row + 1, span.column + 1 + cell).attribute;
    }
  }
  void Restore(TextScreen& screen) const {
    for (int cell = 0; cell < span_.width; ++cell) {
      screen.PaintAttribute(span_.column + cell, span_.row, 1, 1,
                            attributes_[cell]);
    }
  }

 private:
  BarSpan span_;
  std::array<uint8_t, TextScreen::kColumns> attributes_{};
};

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
    const SavedSpan under_bar(console.screen, bar);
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
    under_bar.Restore(console.screen);
  }
}

}  // namespace quirnaldo
