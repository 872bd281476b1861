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
  return decoder_.TimeLeft().value_or(kNoTimeout);
}

void PageKeySource::ReadInput(std::deque<Key>& keys,
                              std::chrono::milliseconds timeout) {
  if (timeout.count() != 0) WaitForPage(timeout);
  const std::string bytes = TakePageInput();
  if (!bytes.empty()) decoder_.Feed(bytes, keys);
  decoder_.FlushIfDue(keys);
}

}  // namespace quirnaldo
