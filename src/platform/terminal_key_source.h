// The keyboard of a real terminal (or whatever standard input is): before
// it looks for keys it brings the terminal up to date with the screen, then
// reads and decodes what was typed. A wait for a key blocks in poll(2) and
// wakes for a resize or a continue to redraw.
#ifndef QUIRNALDO_PLATFORM_TERMINAL_KEY_SOURCE_H_
#define QUIRNALDO_PLATFORM_TERMINAL_KEY_SOURCE_H_

#include <chrono>
#include <deque>
#include <string>
#include <utility>

#include "console/key_reader.h"
#include "console/text_screen.h"
#include "platform/graphics_probe.h"
#include "platform/terminal.h"
#include "platform/wake_pipe.h"
#include "vt/key_fetch_loop.h"
#include "vt/renderer.h"

namespace quirnaldo {

class TerminalKeySource : public KeySource, private KeyInput {
 public:
  // `cell` is the cell size to use when the terminal's size does not give
  // one.
  TerminalKeySource(Terminal& terminal, const TextScreen& screen,
                    Renderer& renderer, WakePipe& wake, CellSize cell);

  void Fetch(std::deque<Key>& keys, bool wait) override {
    if (gone_) throw InputClosed();
    loop_.Fetch(keys, wait);
  }

  // What was read before the keys were looked for (the replies to the
  // picture question, and keys typed during its wait): decoded first.
  void TakeEarlyInput(std::string bytes) {
    loop_.TakeEarlyInput(std::move(bytes));
  }

  // The current size, the cell size filled in.
  TerminalGeometry Geometry() const;
  // Sends what changed on the screen. Ends the program (InputClosed) when
  // the terminal is gone.
  void Show() override;

 private:
  // A continue sets the terminal up again; a resize, or that, redraws.
  void TakeChanges() override;
  bool Read(std::chrono::milliseconds timeout, std::string& bytes) override;
  // A program in the background looks now and then for the terminal.
  std::chrono::milliseconds LongestWait() const override;
  bool ScreenHidden() const override { return renderer_.showing_too_small(); }

  Terminal& terminal_;
  const TextScreen& screen_;
  Renderer& renderer_;
  WakePipe& wake_;
  CellSize cell_;
  KeyFetchLoop loop_;
  bool gone_ = false;  // a frame could not be written
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINAL_KEY_SOURCE_H_
