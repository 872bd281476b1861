// The bars of the seven list screens.
#ifndef QUIRNALDO_BROWSERS_LIST_GRIDS_H_
#define QUIRNALDO_BROWSERS_LIST_GRIDS_H_

#include "browsers/selection_grid.h"

namespace quirnaldo {

// Each bar covers the cell before the entry's number up to one cell past
// the longest name of its column; its foreground is the list's background.
inline constexpr GridSpec kFruitGrid = {
    .entry_count = 45,
    .rows_per_column = 15,
    .first_row = 4,
    .column_starts = {4, 32, 57},
    .bar_widths = {19, 19, 19},
    .bar_attribute = 0x61,     // blue on brown
    .normal_attribute = 0x1E,  // yellow on blue
    .record_offset = 0,
    .page_key = false,
};

inline constexpr GridSpec kCharacteristicGrids[2] = {
    {
        .entry_count = 26,
        .rows_per_column = 13,
        .first_row = 5,
        .column_starts = {4, 38},
        .bar_widths = {34, 38},
        .bar_attribute = 0x62,     // green on brown
        .normal_attribute = 0x2E,  // yellow on green
        .record_offset = 0,
        .page_key = true,
    },
    {
        .entry_count = 26,
        .rows_per_column = 13,
        .first_row = 5,
        .column_starts = {4, 40},
        .bar_widths = {36, 35},
        .bar_attribute = 0x62,
        .normal_attribute = 0x2E,
        .record_offset = 26,
        .page_key = true,
    },
};

inline constexpr GridSpec kAilmentGrids[2] = {
    {
        .entry_count = 26,
        .rows_per_column = 13,
        .first_row = 5,
        .column_starts = {4, 40},
        .bar_widths = {34, 30},
        .bar_attribute = 0x25,     // magenta on green
        .normal_attribute = 0x5A,  // light green on magenta
        .record_offset = 0,
        .page_key = true,
    },
    {
        .entry_count = 26,
        .rows_per_column = 13,
        .first_row = 5,
        .column_starts = {4, 40},
        .bar_widths = {32, 28},
        .bar_attribute = 0x25,
        .normal_attribute = 0x5A,
        .record_offset = 26,
        .page_key = true,
    },
};

inline constexpr GridSpec kElementGrid = {
    .entry_count = 27,
    .rows_per_column = 9,
    .first_row = 7,
    .column_starts = {5, 28, 55},
    .bar_widths = {21, 21, 21},
    .bar_attribute = 0x63,     // cyan on brown
    .normal_attribute = 0x3E,  // yellow on cyan
    .record_offset = 0,
    .page_key = false,
};

// The element list again, in the white on red of the cautionary note.
inline constexpr GridSpec kElementProfileGrid = [] {
  GridSpec spec = kElementGrid;
  spec.bar_attribute = 0x74;     // red on light grey
  spec.normal_attribute = 0x4F;  // white on red
  return spec;
}();

static_assert(IsSound(kFruitGrid) && IsSound(kCharacteristicGrids[0]) &&
              IsSound(kCharacteristicGrids[1]) && IsSound(kAilmentGrids[0]) &&
              IsSound(kAilmentGrids[1]) && IsSound(kElementGrid) &&
              IsSound(kElementProfileGrid));

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_LIST_GRIDS_H_
