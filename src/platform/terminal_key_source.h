// The keyboard of a real terminal (or whatever standard input is): before
// it looks for keys it brings the terminal up to date with the screen, then
// reads and decodes what was typed. A wait for a key blocks in poll(2) and
// wakes for a resize or a continue to redraw.
#ifndef QUIRNALDO_PLATFORM_TERMINAL_KEY_SOURCE_H_
#define QUIRNALDO_PLATFORM_TERMINAL_KEY_SOURCE_H_

#include <chrono>
#include <deque>

#include "console/key_reader.h"
#include "console/text_screen.h"
#include "platform/graphics_probe.h"
#include "platform/terminal.h"
#include "platform/wake_pipe.h"
#include "vt/renderer.h"
#include "vt/timed_key_decoder.h"

namespace quirnaldo {

class TerminalKeySource : public KeySource {
 public:
  // `cell` is the cell size to use when the terminal's size does not give
  // one.
  TerminalKeySource(Terminal& terminal, const TextScreen& screen,
                    Renderer& renderer, WakePipe& wake, CellSize cell);

  void Fetch(std::deque<Key>& keys, bool wait) override;

  // The current size, the cell size filled in.
  TerminalGeometry Geometry() const;
  // Sends what changed on the screen. Ends the program (InputClosed) when
  // the terminal is gone.
  void Show();

 private:
  void TakeSignals();
  // Reads what is there, waiting up to `timeout_ms` (-1: as long as it
  // takes) for something to happen.
  void ReadInput(std::deque<Key>& keys, int timeout_ms);
  int WaitTimeout() const;
  void Close(std::deque<Key>& keys, size_t had);

  Terminal& terminal_;
  const TextScreen& screen_;
  Renderer& renderer_;
  WakePipe& wake_;
  CellSize cell_;
  TimedKeyDecoder decoder_;
  bool closed_ = false;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINAL_KEY_SOURCE_H_
