// The keyboard of the page's terminal: before it looks for keys it brings
// the terminal up to date with the screen, then decodes what the terminal
// sent, through the same decoder as in a real terminal. A wait for a key
// gives the browser back its thread until a key or a new size arrives.
#ifndef QUIRNALDO_WEB_PAGE_KEY_SOURCE_H_
#define QUIRNALDO_WEB_PAGE_KEY_SOURCE_H_

#include <chrono>
#include <deque>
#include <string>

#include "console/key_reader.h"
#include "console/text_screen.h"
#include "vt/key_fetch_loop.h"
#include "vt/renderer.h"

namespace quirnaldo {

class PageKeySource : public KeySource, private KeyInput {
 public:
  PageKeySource(const TextScreen& screen, Renderer& renderer);

  void Fetch(std::deque<Key>& keys, bool wait) override {
    loop_.Fetch(keys, wait);
  }
  void Pause(std::chrono::milliseconds duration) override;

  // Sends what changed on the screen.
  void Show() override;

 private:
  void TakeChanges() override;
  bool Read(std::chrono::milliseconds timeout, std::string& bytes) override;
  std::chrono::milliseconds LongestWait() const override {
    return kNoTimeLimit;
  }

  const TextScreen& screen_;
  Renderer& renderer_;
  KeyFetchLoop loop_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_WEB_PAGE_KEY_SOURCE_H_
