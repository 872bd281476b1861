// The page's keyboard: before it looks for keys it brings the page's screen
// up to date, then decodes what the page sent, which it sends as a terminal
// does, through the same decoder as in a real terminal. A wait for a key
// gives the browser back its thread until a key or a new size arrives.
#ifndef QUIRNALDO_WEB_PAGE_KEY_SOURCE_H_
#define QUIRNALDO_WEB_PAGE_KEY_SOURCE_H_

#include <chrono>
#include <deque>
#include <string>

#include "console/key_reader.h"
#include "console/text_screen.h"
#include "vt/key_fetch_loop.h"
#include "web/page_screen.h"

namespace quirnaldo {

class PageKeySource : public KeySource, private KeyInput {
 public:
  PageKeySource(const TextScreen& screen, PageScreen& page);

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
  // The page's screen is always 80x25.
  bool ScreenHidden() const override { return false; }

  const TextScreen& screen_;
  PageScreen& page_;
  KeyFetchLoop loop_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_WEB_PAGE_KEY_SOURCE_H_
