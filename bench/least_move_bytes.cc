/*
 * Compares two terminal states cell by cell, gathers the differences into runs and counts the
 * bytes it takes to write them; nothing is sent. For each order of the runs tried, a cursor and a
 * current style start from the old state and are carried from run to run, since both decide what
 * the next move or colour change costs. The cheapest total is kept, and a change in the cursor's
 * visibility is added last.
 */
#include "bench/least_move_bytes.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "console/cp437.h"

namespace quirnaldo {

namespace {

using testing::ModelCell;
using testing::ModelColour;
using testing::ModelStyle;
using testing::TerminalModel;

// A quarter of the range, so that a byte count can still be added to it without wrapping round to
// a small, winning value.
constexpr size_t kNever = std::numeric_limits<size_t>::max() / 4;
constexpr int kTabWidth = 8;

size_t Digits(int n) { return std::to_string(n).size(); }

// CSI, the count (left out when it is 1, the default) and the final byte.
size_t CountedControl(int count) { return 3 + (count > 1 ? Digits(count) : 0); }

// CSI, the 1-based position (left out when 1) and the final byte.
size_t PositionControl(int zero_based) {
  return 3 + (zero_based > 0 ? Digits(zero_based + 1) : 0);
}

std::string ColourParameter(const ModelColour& colour, bool foreground) {
  switch (colour.kind) {
    case ModelColour::kDefault:
      return foreground ? "39" : "49";
    case ModelColour::kAnsi:
      // Bright colours have codes of their own: foreground 12 gives 90 + 12 - 8 = 94, background
      // 12 gives 104.
      return std::to_string(colour.value < 8
                                ? (foreground ? 30 : 40) + colour.value
                                : (foreground ? 90 : 100) + colour.value - 8);
    case ModelColour::kIndexed:
      return std::string(foreground ? "38" : "48") + ";5;" +
             std::to_string(colour.value);
    case ModelColour::kRgb:
      return std::string(foreground ? "38" : "48") + ";2;" +
             std::to_string(colour.value >> 16) + ";" +
             std::to_string((colour.value >> 8) & 0xFF) + ";" +
             std::to_string(colour.value & 0xFF);
  }
  return {};
}

// CSI, the parameters joined by ";", "m".
size_t Sgr(const std::vector<std::string>& parameters) {
  // CSI and m make three bytes. An empty parameter still costs its separator: {"", "7"} is CSI
  // ;7m, five bytes.
  size_t bytes = 3;
  for (const std::string& parameter : parameters) bytes += parameter.size();
  return bytes + (parameters.empty() ? 0 : parameters.size() - 1);
}

// The shorter of changing what differs and of a reset (an empty first
// parameter) followed by what the new style has.
size_t SgrBytes(const ModelStyle& from, const ModelStyle& to) {
  // Needed because an empty list of changes would be priced as CSI m, three bytes.
  if (from == to) return 0;
  // From bold, reverse and red to the defaults, the changes 39;22;27 take 11 bytes and the reset
  // three; from the defaults to reverse alone, the change takes four and the reset five.
  std::vector<std::string> changes;
  if (!(from.foreground == to.foreground)) {
    changes.push_back(ColourParameter(to.foreground, true));
  }
  if (!(from.background == to.background)) {
    changes.push_back(ColourParameter(to.background, false));
  }
  if (from.bold != to.bold) changes.push_back(to.bold ? "1" : "22");
  if (from.reverse != to.reverse) changes.push_back(to.reverse ? "7" : "27");
  std::vector<std::string> reset = {""};
  if (to.foreground.kind != ModelColour::kDefault) {
    reset.push_back(ColourParameter(to.foreground, true));
  }
  if (to.background.kind != ModelColour::kDefault) {
    reset.push_back(ColourParameter(to.background, false));
  }
  if (to.bold) reset.push_back("1");
  if (to.reverse) reset.push_back("7");
  if (reset.size() == 1) reset.clear();  // CSI m alone
  return std::min(Sgr(changes), Sgr(reset));
}

size_t GlyphBytes(const ModelCell& cell) {
  return Utf8Encode(cell.glyph).size();
}

struct Cursor {
  int row;
  int column;
};

// Prices a cursor move made while `style` is current. It holds references, so both objects must
// outlive it; CostInOrder makes one for each move because the style changes between runs.
class MoveCosts {
 public:
  MoveCosts(const TerminalModel& after, const ModelStyle& style)
      : after_(after), style_(style) {}

  // Along one row, from `from` to `to`.
  size_t Horizontal(int row, int from, int to, bool tabs = true) const {
    if (from == to) return 0;
    size_t best = PositionControl(to);              // CHA
    if (to == 0) best = std::min<size_t>(best, 1);  // CR
    if (to < from) {
      best = std::min<size_t>(best, from - to);          // BS
      best = std::min(best, CountedControl(from - to));  // CUB
    } else {
      best = std::min(best, CountedControl(to - from));  // CUF
      best = std::min(best, WrittenAgain(row, from, to));
    }
    // CR first, then on from column 0. The test on `from` ends the recursion, as the inner call
    // starts at 0.
    if (from != 0 && to != 0) {
      best = std::min(best, 1 + Horizontal(row, 0, to, false));  // CR, on
    }
    if (tabs) {
      // HT costs a byte for each stop and halts at the last column; CBT takes a count. From column
      // 17, one stop on is 24 and one back is 16; from 16, one back is 8. The inner calls try no
      // further tabs.
      for (int count = 1; count <= after_.columns() / kTabWidth; ++count) {
        const int forward = std::min(after_.columns() - 1,
                                     (from / kTabWidth + count) * kTabWidth);
        best = std::min(best, count + Horizontal(row, forward, to, false));
        const int back =
            std::max(0, ((from - 1) / kTabWidth - count + 1) * kTabWidth);
        if (from > 0) {
          best = std::min(
              best, CountedControl(count) + Horizontal(row, back, to, false));
        }
      }
    }
    return best;
  }

  size_t Move(Cursor from, Cursor to) const {
    if (from.row == to.row && from.column == to.column) return 0;
    // CUP: CSI row ; column H, either left out when 1.
    size_t best = 3 + (to.row > 0 ? Digits(to.row + 1) : 0) +
                  (to.column > 0 ? 1 + Digits(to.column + 1) : 0);
    const int rows = to.row - from.row;
    const int down = std::abs(rows);
    size_t vertical = 0;            // keeping the column
    size_t to_column_one = kNever;  // CNL, CPL
    if (rows != 0) {
      vertical = std::min(PositionControl(to.row), CountedControl(down));
      if (rows == 1) vertical = 1;                               // LF
      if (rows == -1) vertical = std::min<size_t>(vertical, 2);  // RI
      to_column_one = CountedControl(down);
    }
    // The row changes first, so the cells that may be written again are those of the target row.
    // From row 3, column 20 to row 4, column 0, LF and CR take two bytes, where CUP takes four.
    best =
        std::min(best, vertical + Horizontal(to.row, from.column, to.column));
    best = std::min(best, to_column_one + Horizontal(to.row, 0, to.column));
    return best;
  }

 private:
  // The cells between written again as they are: only where they already
  // have the current colours.
  size_t WrittenAgain(int row, int from, int to) const {
    size_t bytes = 0;
    for (int column = from; column < to; ++column) {
      const ModelCell& cell = after_.At(row, column);
      // One cell in another style rules the path out, since it would need an SGR. Two ASCII cells
      // in the current style cost two bytes, against four for CUF.
      if (!(cell.style == style_)) return kNever;
      bytes += GlyphBytes(cell);
    }
    return bytes;
  }

  const TerminalModel& after_;
  const ModelStyle& style_;
};

struct Run {
  int row;
  int first;
  int end;  // one past the last changed cell
};

std::vector<Run> ChangedRuns(const TerminalModel& before,
                             const TerminalModel& after) {
  std::vector<Run> runs;
  for (int row = 0; row < after.rows(); ++row) {
    for (int column = 0; column < after.columns(); ++column) {
      const ModelCell& was = before.At(row, column);
      const ModelCell& is = after.At(row, column);
      if (was.glyph == is.glyph && was.style == is.style) continue;
      // Changed columns 3, 4 and 7 of a row give [3, 5) and [7, 8); a run does not go on into the
      // next row.
      if (!runs.empty() && runs.back().row == row &&
          runs.back().end == column) {
        ++runs.back().end;
      } else {
        runs.push_back({row, column, column + 1});
      }
    }
  }
  return runs;
}

size_t CostInOrder(const TerminalModel& before, const TerminalModel& after,
                   const std::vector<Run>& runs,
                   const std::vector<size_t>& order) {
  Cursor cursor{before.cursor_row(), before.cursor_column()};
  ModelStyle style = before.style();
  size_t bytes = 0;
  for (size_t index : order) {
    const Run& run = runs[index];
    bytes += MoveCosts(after, style).Move(cursor, {run.row, run.first});
    for (int column = run.first; column < run.end; ++column) {
      const ModelCell& cell = after.At(run.row, column);
      bytes += SgrBytes(style, cell.style) + GlyphBytes(cell);
      style = cell.style;
    }
    cursor = {run.row, run.end};
  }
  // A hidden cursor may be left anywhere, so only a visible one is taken to its place.
  if (after.cursor_visible()) {
    bytes += MoveCosts(after, style)
                 .Move(cursor, {after.cursor_row(), after.cursor_column()});
  }
  return bytes;
}

}  // namespace

LeastChange LeastChangeBytes(const TerminalModel& before,
                             const TerminalModel& after) {
  const std::vector<Run> runs = ChangedRuns(before, after);
  std::vector<size_t> order(runs.size());
  // Ascending order is what lets next_permutation below reach every order before it returns false.
  // With no runs the loop body still runs once and prices just the cursor's own move.
  std::iota(order.begin(), order.end(), 0);
  size_t best = kNever;
  // Every order of a few runs; beyond that, the order of the screen.
  if (runs.size() <= 5) {
    do {
      best = std::min(best, CostInOrder(before, after, runs, order));
    } while (std::next_permutation(order.begin(), order.end()));
  } else {
    best = CostInOrder(before, after, runs, order);
  }
  if (before.cursor_visible() != after.cursor_visible()) best += 6;  // DECTCEM
  return {best, static_cast<int>(runs.size())};
}

}  // namespace quirnaldo
