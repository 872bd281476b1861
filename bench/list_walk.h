// A walk through the seven list screens: each is entered from the menu, its
// bar moved down one entry, and left again; the two-page lists are seen on
// both pages. The frame shown after each bar move is labelled with its list.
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

// "bar <list name>": the frame right after that list's bar moved.
std::string BarLabel(std::string_view list);

std::vector<Step> ListWalk(DisplayKind kind);

// The walk's frames as `mode` shows them, on the display that goes with it.
std::vector<ShownFrame> ShowListWalk(ColourMode mode);

// The frame of that label; FatalError when the walk has none.
const ShownFrame& FrameLabelled(const std::vector<ShownFrame>& frames,
                                std::string_view label);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BENCH_LIST_WALK_H_
