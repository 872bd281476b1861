// The lists of the seven list screens, each described once: where its
// entries stand, the bar over them and its colours. The list screens are
// drawn and the bars run from these.
#ifndef QUIRNALDO_BROWSERS_LIST_GRIDS_H_
#define QUIRNALDO_BROWSERS_LIST_GRIDS_H_

#include "browsers/list_names.h"
#include "browsers/list_screen.h"
#include "browsers/selection_grid.h"
#include "browsers/two_page_list.h"

namespace quirnaldo {

// Each bar covers the cell before the entry's number up to one cell past
// the longest name of its column.
inline constexpr ListGeometry kFruitList = {
    .names = kFruitNames,
    .first_number = 1,
    .first_row = 5,
    .rows = 15,
    .number_columns = {6, 34, 59},
    .bar_columns = {5, 33, 58},
    .bar_widths = {19, 19, 19},
};
inline constexpr ListColours kFruitColours = {
    .foreground = 14,     // yellow
    .background = 1,      // on blue
    .bar_background = 6,  // brown
};

inline constexpr ListGeometry kCharacteristicLists[2] = {
    TwoColumnPage(kCharacteristicNames, 0, 40, 34, 38),
    TwoColumnPage(kCharacteristicNames, 1, 42, 36, 35),
};
inline constexpr ListColours kCharacteristicColours = {
    .foreground = 14,     // yellow
    .background = 2,      // on green
    .bar_background = 6,  // brown
};

inline constexpr ListGeometry kAilmentLists[2] = {
    TwoColumnPage(kAilmentNames, 0, 42, 34, 30),
    TwoColumnPage(kAilmentNames, 1, 42, 32, 28),
};
inline constexpr ListColours kAilmentColours = {
    .foreground = 10,     // light green
    .background = 5,      // on magenta
    .bar_background = 2,  // green
};

// The first column's bar starts on the blank place of its one-digit
// numbers, the others' one cell before their numbers.
inline constexpr ListGeometry kElementList = {
    .names = kElementNames,
    .first_number = 1,
    .first_row = 8,
    .rows = 9,
    .number_columns = {6, 30, 57},
    .bar_columns = {6, 29, 56},
    .bar_widths = {21, 21, 21},
};
inline constexpr ListColours kElementColours = {
    .foreground = 14,     // yellow
    .background = 3,      // on cyan
    .bar_background = 6,  // brown
};
// The element list again, in the white on red of the cautionary note.
inline constexpr ListColours kElementProfileColours = {
    .foreground = 15,     // white
    .background = 4,      // on red
    .bar_background = 7,  // light grey
};

inline constexpr GridSpec kFruitGrid = GridOf(kFruitList, kFruitColours, false);
inline constexpr GridSpec kCharacteristicGrids[2] = {
    GridOf(kCharacteristicLists[0], kCharacteristicColours, true),
    GridOf(kCharacteristicLists[1], kCharacteristicColours, true),
};
inline constexpr GridSpec kAilmentGrids[2] = {
    GridOf(kAilmentLists[0], kAilmentColours, true),
    GridOf(kAilmentLists[1], kAilmentColours, true),
};
inline constexpr GridSpec kElementGrid =
    GridOf(kElementList, kElementColours, false);
inline constexpr GridSpec kElementProfileGrid =
    GridOf(kElementList, kElementProfileColours, false);

static_assert(IsSound(kFruitGrid) && IsSound(kCharacteristicGrids[0]) &&
              IsSound(kCharacteristicGrids[1]) && IsSound(kAilmentGrids[0]) &&
              IsSound(kAilmentGrids[1]) && IsSound(kElementGrid) &&
              IsSound(kElementProfileGrid));

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_LIST_GRIDS_H_
