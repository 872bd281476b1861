#include "web/page_key_source.h"

#include <string>

#include "web/page.h"

namespace quirnaldo {

namespace {

constexpr std::chrono::milliseconds kNoTimeout{-1};

}  // namespace

PageKeySource::PageKeySource(const TextScreen& screen, Renderer& renderer)
    : screen_(screen), renderer_(renderer) {}

void PageKeySource::Fetch(std::deque<Key>& keys, bool wait) {
  const size_t had = keys.size();
  TakeResize();
  Show();
  ReadInput(keys, std::chrono::milliseconds{0});
  while (wait && keys.size() == had) {
    ReadInput(keys, WaitTimeout());
    TakeResize();
    Show();
  }
}

// The screen stays up to date while time passes: a resize during the pause
// redraws it.
void PageKeySource::Pause(std::chrono::milliseconds duration) {
  Show();
  SleepOnPage(duration);
  TakeResize();
  Show();
}

void PageKeySource::Show() { ShowOnPage(renderer_.Frame(screen_)); }

void PageKeySource::TakeResize() {
  if (TakePageResize()) renderer_.SetGeometry(PageGeometry());
}

// An unfinished sequence waits only until the Esc timeout has passed.
std::chrono::milliseconds PageKeySource::WaitTimeout() const {
  if (!decoder_.pending()) return kNoTimeout;
  const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - last_input_);
  const auto left = kEscapeTimeout - quiet;
  return left.count() > 0 ? left : std::chrono::milliseconds{0};
}

void PageKeySource::ReadInput(std::deque<Key>& keys,
                              std::chrono::milliseconds timeout) {
  if (timeout.count() != 0) WaitForPage(timeout);
  const std::string bytes = TakePageInput();
  if (!bytes.empty()) {
    decoder_.Feed(bytes, keys);
    last_input_ = std::chrono::steady_clock::now();
  }
  if (decoder_.pending() && WaitTimeout().count() == 0) decoder_.Flush(keys);
}

}  // namespace quirnaldo
