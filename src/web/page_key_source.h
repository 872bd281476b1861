// The keyboard of the page's terminal: before it looks for keys it brings
// the terminal up to date with the screen, then decodes what the terminal
// sent, through the same decoder as in a real terminal. A wait for a key
// gives the browser back its thread until a key or a new size arrives.
#ifndef QUIRNALDO_WEB_PAGE_KEY_SOURCE_H_
#define QUIRNALDO_WEB_PAGE_KEY_SOURCE_H_

#include <chrono>
#include <deque>

#include "console/key_reader.h"
#include "console/text_screen.h"
#include "vt/renderer.h"
#include "vt/timed_key_decoder.h"

namespace quirnaldo {

class PageKeySource : public KeySource {
 public:
  PageKeySource(const TextScreen& screen, Renderer& renderer);

  void Fetch(std::deque<Key>& keys, bool wait) override;
  void Pause(std::chrono::milliseconds duration) override;

  // Sends what changed on the screen.
  void Show();

 private:
  void TakeResize();
  // Decodes what is there, first waiting up to `timeout` (negative: as long
  // as it takes) for something to happen.
  void ReadInput(std::deque<Key>& keys, std::chrono::milliseconds timeout);
  std::chrono::milliseconds WaitTimeout() const;

  const TextScreen& screen_;
  Renderer& renderer_;
  TimedKeyDecoder decoder_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_WEB_PAGE_KEY_SOURCE_H_
