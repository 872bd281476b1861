#include "web/page_key_source.h"

#include <string>

#include "web/page.h"

namespace quirnaldo {

PageKeySource::PageKeySource(const TextScreen& screen, PageScreen& page)
    : screen_(screen), page_(page), loop_(*this) {}

// The screen stays up to date while time passes: a resize during the pause
// redraws it.
void PageKeySource::Pause(std::chrono::milliseconds duration) {
  Show();
  SleepOnPage(duration);
  TakeChanges();
  Show();
}

void PageKeySource::Show() { page_.Show(screen_); }

void PageKeySource::TakeChanges() {
  if (TakePageResize()) page_.SetGeometry(PageGeometry());
}

// The page's input never ends: a page that closes takes the program along.
bool PageKeySource::Read(std::chrono::milliseconds timeout,
                         std::string& bytes) {
  if (timeout.count() != 0) WaitForPage(timeout);
  bytes += TakePageInput();
  return true;
}

}  // namespace quirnaldo
