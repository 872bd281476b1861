// The program from start-up to its end, on any console.
#ifndef QUIRNALDO_APP_PROGRAM_H_
#define QUIRNALDO_APP_PROGRAM_H_

#include "console/console.h"

namespace quirnaldo {

// Start-up, then the main menu and its options until choice 8 or a fatal
// error, which is reported on the screen. Returns the exit status: 0 after
// choice 8 or when the keyboard input ends, 1 after a fatal error.
int RunProgram(Console& console);

}  // namespace quirnaldo

#endif  // QUIRNALDO_APP_PROGRAM_H_
