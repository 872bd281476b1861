/*
 * Builds the keys that take the program through its list screens, and finds single frames in what
 * that run shows. Each step pairs the label of the frame on show with the keys typed at it, so a
 * key's effect appears under the next step's label. The names given to MoveBar match those in the
 * table, since the bar labels are built from them.
 */
#include "bench/list_walk.h"

#include <string>

#include "browsers/list_grids.h"
#include "console/fatal_error.h"
#include "console/key.h"

namespace quirnaldo {

const WalkedList kWalkedLists[7] = {
    {"fruit", &kFruitGrid},
    {"characteristics_1", &kCharacteristicGrids[0]},
    {"characteristics_2", &kCharacteristicGrids[1]},
    {"ailments_1", &kAilmentGrids[0]},
    {"ailments_2", &kAilmentGrids[1]},
    {"elements", &kElementGrid},
    {"element_profiles", &kElementProfileGrid},
};

namespace {

const Key kDown = Key::Extended(scan::kDown);
const Key kEnter = Key::Char(keycode::kEnter);

// On a list: the bar moves down twice, then `leave` is typed over the moved
// bar.
void MoveBar(std::vector<Step>& steps, std::string_view list,
             std::string_view shown, std::string_view leave) {
  // Down is typed at the full list and again at the first moved bar; the third step labels the
  // result of the second Down.
  steps.push_back({std::string(shown), {kDown}});
  steps.push_back({BarLabel(list), {kDown}});
  steps.push_back({LaterBarLabel(list), Typed(leave)});
}

}  // namespace

std::string BarLabel(std::string_view list) {
  return "bar " + std::string(list);
}

std::string LaterBarLabel(std::string_view list) {
  return "later bar " + std::string(list);
}

std::vector<Step> ListWalk(DisplayKind kind) {
  std::vector<Step> steps;
  if (kind == DisplayKind::kColour) steps.push_back({"picture", {kEnter}});
  steps.push_back({std::string(kMenuLabel), Typed("2")});
  MoveBar(steps, "fruit", kFruitListLabel, "M");
  steps.push_back({"menu", Typed("3")});
  MoveBar(steps, "characteristics_1", "characteristics page 1", "P");
  // P turned the page in the step before, so the second page is entered without passing the menu.
  MoveBar(steps, "characteristics_2", "characteristics page 2", "M");
  steps.push_back({"menu", Typed("4")});
  MoveBar(steps, "ailments_1", "ailments page 1", "P");
  MoveBar(steps, "ailments_2", "ailments page 2", "M");
  steps.push_back({"menu", Typed("5")});
  MoveBar(steps, "elements", "element list", "M");
  steps.push_back({"menu", Typed("6")});
  steps.push_back({"cautionary note", {kEnter}});
  MoveBar(steps, "element_profiles", "element profile list", "M");
  steps.push_back({"menu", Typed("8")});
  return steps;
}

std::vector<ShownFrame> ShowListWalk(ColourMode mode) {
  return RenderedRun(mode, ListWalk(DisplayFor(mode))).Run();
}

const ShownFrame& FrameLabelled(const std::vector<ShownFrame>& frames,
                                std::string_view label) {
  // The first match is returned: of the several frames labelled "menu", that is the one before the
  // fruit list.
  for (const ShownFrame& frame : frames) {
    if (frame.label == label) return frame;
  }
  throw FatalError("no frame " + std::string(label), {"BENCH", 0, 1});
}

}  // namespace quirnaldo
