// Bytes the renderer sends when a list's highlight bar moves down one entry,
// for each of the seven lists in each colour mode, against the least any
// renderer could send: for each of the two spans, a cursor move to its start,
// one SGR with its colours and the UTF-8 bytes of its cells. Twice: the first
// move after the list's full frame, and the next one.
// One figure a line: "name: value unit".
#include <cstdio>
#include <string>

#include "bench/colour_modes.h"
#include "bench/list_walk.h"
#include "bench/rendered_run.h"
#include "console/fatal_error.h"
#include "vt/attribute_style.h"
#include "vt/frame_writer.h"
#include "vt/pc_palette.h"

namespace quirnaldo {
namespace {

// Both colours at once: no renderer gets by with less for a run whose
// foreground and background both change.
std::string SgrFor(ColourMode mode, uint8_t attribute) {
  if (mode == ColourMode::kMonochrome) {
    return StyleChange(mode, std::nullopt, attribute);
  }
  return "\x1b[" + ColourParameters(attribute & 0x0F, true, mode) + ";" +
         ColourParameters(attribute >> 4, false, mode) + "m";
}

size_t LeastSpanBytes(ColourMode mode, const ShownFrame& frame,
                      const BarSpan& span) {
  const Cell* cells = &frame.cells[span.row * TextScreen::kColumns];
  const uint8_t attribute = cells[span.column].attribute;
  size_t bytes = ("\x1b[" + std::to_string(span.row + 1) + ";" +
                  std::to_string(span.column + 1) + "H")
                     .size() +
                 SgrFor(mode, attribute).size();
  for (int column = span.column; column < span.column + span.width; ++column) {
    if (cells[column].attribute != attribute) {
      throw FatalError("a span of two colours", {"BENCH", 1, 0});
    }
    bytes += CellGlyph(cells[column].character).size();
  }
  return bytes;
}

// The bar left entry `from_index` + 1 for the next one: the next one is
// under the bar, and the one left has the attributes that the next one had
// before, as every entry of a list is drawn in the same colours.
void CheckMoved(const ShownFrame& before, const ShownFrame& frame,
                const GridSpec& grid, int from_index) {
  const BarSpan to = SpanOf(grid, from_index + 1);
  const BarSpan from = SpanOf(grid, from_index);
  for (int cell = 0; cell < to.width; ++cell) {
    const int at = to.row * TextScreen::kColumns + to.column + cell;
    if (frame.cells[at].attribute != grid.bar_attribute) {
      throw FatalError(frame.label + ": the bar did not move down one entry",
                       {"BENCH", 1, 1});
    }
  }
  for (int cell = 0; cell < from.width; ++cell) {
    const int at = from.row * TextScreen::kColumns + from.column + cell;
    if (frame.cells[at].attribute !=
        before.cells[to.row * TextScreen::kColumns + to.column].attribute) {
      throw FatalError(frame.label + ": the entry left is not as it was",
                       {"BENCH", 1, 2});
    }
  }
}

// The frame before `frame`: the list with the bar one entry higher.
const ShownFrame& FrameBefore(const std::vector<ShownFrame>& frames,
                              const ShownFrame& frame) {
  const ShownFrame* at = &frame;
  if (at == frames.data()) throw FatalError("no list frame", {"BENCH", 1, 3});
  return *(at - 1);
}

void PrintMove(const char* figure, const WalkedList& list,
               const char* mode_name, size_t bytes, size_t least) {
  std::printf("%s_%.*s_%s: %zu bytes (least %zu, %.2fx)\n", figure,
              static_cast<int>(list.name.size()), list.name.data(), mode_name,
              bytes, least, static_cast<double>(bytes) / least);
}

void Measure(ColourMode mode, const char* mode_name) {
  const std::vector<ShownFrame> frames = ShowListWalk(mode);
  for (const WalkedList& list : kWalkedLists) {
    struct Move {
      const char* figure;
      std::string label;
      int from_index;
    };
    const Move moves[] = {{"bar_move", BarLabel(list.name), 0},
                          {"later_bar_move", LaterBarLabel(list.name), 1}};
    for (const Move& move : moves) {
      const ShownFrame& frame = FrameLabelled(frames, move.label);
      CheckMoved(FrameBefore(frames, frame), frame, *list.grid,
                 move.from_index);
      const size_t least =
          LeastSpanBytes(mode, frame, SpanOf(*list.grid, move.from_index)) +
          LeastSpanBytes(mode, frame, SpanOf(*list.grid, move.from_index + 1));
      PrintMove(move.figure, list, mode_name, frame.bytes.size(), least);
    }
  }
}

}  // namespace
}  // namespace quirnaldo

int main() {
  return quirnaldo::MeasureInEveryMode("bar_move_bytes", quirnaldo::Measure);
}
