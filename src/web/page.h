// The page's side of the browser host: what the program's module asks of
// the script that hosts it (see web/src/program_host.js). Every wait here
// gives the browser back its thread until the page answers.
#ifndef QUIRNALDO_WEB_PAGE_H_
#define QUIRNALDO_WEB_PAGE_H_

#include <array>
#include <chrono>
#include <span>
#include <string>

#include "vt/pc_palette.h"
#include "vt/picture_output.h"
#include "vt/terminal_geometry.h"
#include "web/page_screen.h"

namespace quirnaldo {

// The colours the page shows for the 16 PC colours; before any frame.
void SetPagePalette(const std::array<Rgb, 16>& colours);

// The browser's page, where the screen's frames go.
class BrowserPage : public PageOutput {
 public:
  void ShowCells(std::span<const PageCell> cells, const PageCursor& cursor,
                 bool picture_mode) override;
  void ShowPicture(const PicturePlacement& place,
                   std::span<const uint32_t> pixels, int background) override;
};

// The bytes the page has sent for the keyboard since the last call, as a
// terminal sends them; empty when there are none.
std::string TakePageInput();

// Waits until the page has input or a new size for the screen, or until
// `timeout` has passed; a negative timeout waits as long as it takes.
void WaitForPage(std::chrono::milliseconds timeout);

// Lets `duration` pass on the page's timers; the page knows the pause.
void SleepOnPage(std::chrono::milliseconds duration);

// True once the screen's cells have changed size since the last call.
bool TakePageResize();

// The screen's size in cells and the size of one cell in device pixels.
TerminalGeometry PageGeometry();

// Tells the page that the program has ended with `status`.
void EndOnPage(int status);

}  // namespace quirnaldo

#endif  // QUIRNALDO_WEB_PAGE_H_
