// The whole program on an in-memory screen, shown through the real renderer:
// each time the program waits for a key the renderer makes the frame the
// user would then see, and the next step's keys arrive.
#ifndef QUIRNALDO_BENCH_RENDERED_RUN_H_
#define QUIRNALDO_BENCH_RENDERED_RUN_H_

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "console/key.h"
#include "console/key_reader.h"
#include "console/text_screen.h"
#include "vt/attribute_style.h"
#include "vt/renderer.h"

namespace quirnaldo {

// What the user sees at one wait, and the keys then typed.
struct Step {
  std::string label;
  std::vector<Key> keys;
};

// The frame shown at one wait: its bytes, the bytes of the same screen drawn
// on a fresh terminal, and the screen it brought up.
struct ShownFrame {
  std::string label;
  std::string bytes;
  size_t full_frame_bytes;
  std::array<Cell, TextScreen::kCells> cells;
};

class RenderedRun : public KeySource {
 public:
  RenderedRun(ColourMode mode, std::vector<Step> steps);

  // Runs the program from start-up through every step; the last step's
  // keys must end it. Throws FatalError if it waits more or fewer times.
  std::vector<ShownFrame> Run();

  void Fetch(std::deque<Key>& keys, bool wait) override;

 private:
  ColourMode mode_;
  TextScreen screen_;
  Renderer renderer_;
  std::vector<Step> steps_;
  std::vector<ShownFrame> frames_;
  std::string pending_;
  bool overran_ = false;
};

// A monochrome presentation goes with a monochrome display.
DisplayKind DisplayFor(ColourMode mode);

// The steps' keys: a character key for each character of `typed`.
std::vector<Key> Typed(std::string_view typed);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BENCH_RENDERED_RUN_H_
