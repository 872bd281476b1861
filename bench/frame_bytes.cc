// Bytes the renderer sends for a full frame of the main menu and of the
// fruit list (drawn on a fresh terminal), for the fruit list drawn over the
// menu, and for a change of one cell, in each colour mode.
// One figure a line: "name: value unit".
#include <cstdio>
#include <deque>

#include "app/main_menu.h"
#include "bench/colour_modes.h"
#include "bench/list_walk.h"
#include "bench/rendered_run.h"
#include "console/console.h"
#include "console/fatal_error.h"
#include "console/key_reader.h"
#include "console/text_screen.h"
#include "vt/attribute_style.h"
#include "vt/renderer.h"

namespace quirnaldo {
namespace {

void Report(const char* figure, const char* mode, size_t bytes) {
  std::printf("%s_%s: %zu bytes\n", figure, mode, bytes);
}

// Stops the menu the first time it waits for a key: the screen then holds
// the complete first frame.
struct MenuDrawn {};
class FirstWait : public KeySource {
 public:
  void Fetch(std::deque<Key>&, bool wait) override {
    if (wait) throw MenuDrawn{};
  }
};

// The choice typed over the menu's placeholder and the cursor put back: one
// cell's glyph, and the moves around it.
size_t OneCellChange(ColourMode mode) {
  TextScreen screen(DisplayFor(mode));
  FirstWait source;
  KeyReader keys(source);
  FileNotes files;
  Console console{screen, keys, files};
  try {
    MainMenu(console);
  } catch (const MenuDrawn&) {
  }
  Renderer renderer(mode, GraphicsProtocol::kHalfBlocks);
  renderer.SetGeometry({80, 25, 8, 16});
  renderer.Frame(screen);
  screen.MoveCursor(23, 70);
  screen.Write("9");
  screen.MoveCursor(23, 70);
  return renderer.Frame(screen).size();
}

void Measure(ColourMode mode, const char* name) {
  const std::vector<ShownFrame> frames = ShowListWalk(mode);
  const ShownFrame& menu = FrameLabelled(frames, kMenuLabel);
  const ShownFrame& fruit_list = FrameLabelled(frames, kFruitListLabel);
  Report("menu_frame", name, menu.full_frame_bytes);
  Report("fruit_list_frame", name, fruit_list.full_frame_bytes);
  Report("fruit_list_over_menu", name, fruit_list.bytes.size());
  Report("one_cell_change", name, OneCellChange(mode));
}

}  // namespace
}  // namespace quirnaldo

int main() {
  return quirnaldo::MeasureInEveryMode("frame_bytes", quirnaldo::Measure);
}
