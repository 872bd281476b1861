// Bytes the renderer sends for the first complete main menu, for a change of
// one cell, and for a highlight bar moving, in each colour mode. One figure
// a line: "name value unit".
#include <cstdio>
#include <deque>
#include <string>

#include "app/main_menu.h"
#include "console/console.h"
#include "console/key_reader.h"
#include "console/text_screen.h"
#include "platform/attribute_style.h"
#include "platform/renderer.h"

namespace quirnaldo {
namespace {

// Stops the menu the first time it waits for a key: the screen then holds
// the complete first frame.
struct MenuDrawn {};
class FirstWait : public KeySource {
 public:
  void Fetch(std::deque<Key>&, bool wait) override {
    if (wait) throw MenuDrawn{};
  }
};

void DrawMenu(TextScreen& screen) {
  FirstWait source;
  KeyReader keys(source);
  Console console{screen, keys};
  try {
    MainMenu(console);
  } catch (const MenuDrawn&) {
  }
}

void Report(const char* figure, const char* mode, size_t bytes) {
  std::printf("%s_%s %zu bytes\n", figure, mode, bytes);
}

void Measure(ColourMode mode, const char* name) {
  // A monochrome presentation goes with a monochrome display.
  TextScreen screen(mode == ColourMode::kMonochrome ? DisplayKind::kMonochrome
                                                    : DisplayKind::kColour);
  DrawMenu(screen);
  Renderer renderer(mode, GraphicsProtocol::kHalfBlocks);
  renderer.SetGeometry({80, 25, 8, 16});
  Report("menu_frame", name, renderer.Frame(screen).size());

  // The choice typed over the placeholder, the cursor back where it was.
  screen.MoveCursor(23, 70);
  screen.Write("9");
  screen.MoveCursor(23, 70);
  Report("one_cell_change", name, renderer.Frame(screen).size());

  // A list's highlight bar: 34 cells recoloured on one row.
  screen.PaintAttribute(4, 9, 34, 1, 0x1E);
  Report("bar_move", name, renderer.Frame(screen).size());
}

}  // namespace
}  // namespace quirnaldo

int main() {
  using quirnaldo::ColourMode;
  quirnaldo::Measure(ColourMode::kTrueColour, "truecolour");
  quirnaldo::Measure(ColourMode::kAnsi16, "ansi16");
  quirnaldo::Measure(ColourMode::kMonochrome, "monochrome");
  return 0;
}
