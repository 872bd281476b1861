#include "web/page_key_source.h"

#include <string>

#include "web/page.h"

namespace quirnaldo {

PageKeySource::PageKeySource(const TextScreen& screen, Renderer& renderer)
    : screen_(screen), renderer_(renderer), loop_(*this, renderer) {}

// The screen stays up to date while time passes: a resize during the pause
// redraws it.
void PageKeySource::Pause(std::chrono::milliseconds duration) {
  Show();
  SleepOnPage(duration);
  TakeChanges();
  Show();
}

void PageKeySource::Show() { ShowOnPage(renderer_.Frame(screen_)); }

void PageKeySource::TakeChanges() {
  if (TakePageResize()) renderer_.SetGeometry(PageGeometry());
}

// The page's input never ends: a page that closes takes the program along.
bool PageKeySource::Read(std::chrono::milliseconds timeout,
                         std::string& bytes) {
  if (timeout.count() != 0) WaitForPage(timeout);
  bytes += TakePageInput();
  return true;
}

}  // namespace quirnaldo
