// The page's side of the browser host: what the program's module asks of
// the script that hosts it (see web/src/program_host.js). Every wait here
// gives the browser back its thread until the page answers.
#ifndef QUIRNALDO_WEB_PAGE_H_
#define QUIRNALDO_WEB_PAGE_H_

#include <chrono>
#include <string>
#include <string_view>

#include "vt/picture_output.h"

namespace quirnaldo {

// Hands the bytes of a frame to the page's terminal.
void ShowOnPage(std::string_view frame);

// The bytes the page's terminal has sent for the keyboard since the last
// call; empty when there are none.
std::string TakePageInput();

// Waits until the page has input or a new size for the terminal, or until
// `timeout` has passed; a negative timeout waits as long as it takes.
void WaitForPage(std::chrono::milliseconds timeout);

// Lets `duration` pass on the browser's timers.
void SleepOnPage(std::chrono::milliseconds duration);

// True once the terminal has changed size since the last call.
bool TakePageResize();

// The terminal's size in cells and the size of one cell in device pixels.
TerminalGeometry PageGeometry();

// Sixel when the page's terminal shows images, half blocks otherwise.
GraphicsProtocol PageGraphics();

// Tells the page that the program has ended with `status`.
void EndOnPage(int status);

}  // namespace quirnaldo

#endif  // QUIRNALDO_WEB_PAGE_H_
