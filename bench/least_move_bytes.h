// The fewest bytes any renderer could send to take a terminal from what it
// shows to the next screen: every changed cell written in its colours, the
// cursor moved to each run of changed cells by the shortest of the cursor
// controls a terminal of the xterm kind knows (CUP, CUU/CUD/CUF/CUB, CHA,
// VPA, CNL/CPL, CR, LF, BS, RI, HT, CBT, or writing again the unchanged
// cells between, where they are in the current colours), each colour change
// by the shortest SGR, the runs taken in the cheapest order. No repeat (REP)
// or erase (ECH) of cells is counted: the program uses neither.
#ifndef QUIRNALDO_BENCH_LEAST_MOVE_BYTES_H_
#define QUIRNALDO_BENCH_LEAST_MOVE_BYTES_H_

#include <cstddef>

#include "tests/vt/terminal_model.h"

namespace quirnaldo {

struct LeastChange {
  size_t bytes = 0;
  int runs = 0;  // runs of changed cells, each on one row
};

// From `before` (its cells, cursor and current colours) to the cells and
// cursor of `after`, two states of one terminal of the same size.
LeastChange LeastChangeBytes(const testing::TerminalModel& before,
                             const testing::TerminalModel& after);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BENCH_LEAST_MOVE_BYTES_H_
