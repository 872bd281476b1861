// A walk through the seven list screens: each is entered from the menu, its
// bar moved down twice, and left again; the two-page lists are seen on both
// pages. The frames shown after the two bar moves are labelled with their
// list: the first move follows a full frame of the list, the second does not.
#ifndef QUIRNALDO_BENCH_LIST_WALK_H_
#define QUIRNALDO_BENCH_LIST_WALK_H_

#include <string_view>
#include <vector>

#include "bench/rendered_run.h"
#include "browsers/selection_grid.h"
#include "console/text_screen.h"

namespace quirnaldo {

struct WalkedList {
  std::string_view name;
  const GridSpec* grid;
};

// The seven lists in the order the walk meets them.
extern const WalkedList kWalkedLists[7];

// Labels of the frames that are no bar move.
inline constexpr std::string_view kMenuLabel = "menu";
inline constexpr std::string_view kFruitListLabel = "fruit list";

// "bar <list name>": the frame right after that list's bar moved from entry
// 1 to 2; "later bar <list name>" after it moved on from 2 to 3.
std::string BarLabel(std::string_view list);
std::string LaterBarLabel(std::string_view list);

std::vector<Step> ListWalk(DisplayKind kind);

// The walk's frames as `mode` shows them, on the display that goes with it.
std::vector<ShownFrame> ShowListWalk(ColourMode mode);

// The frame of that label; FatalError when the walk has none.
const ShownFrame& FrameLabelled(const std::vector<ShownFrame>& frames,
                                std::string_view label);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BENCH_LIST_WALK_H_
