// The program's host in a real terminal: arguments, the terminal set up and
// restored, the screen shown and the keys read. The program itself comes
// from the caller, so the host knows nothing of the screens it runs.
#ifndef QUIRNALDO_PLATFORM_TERMINAL_HOST_H_
#define QUIRNALDO_PLATFORM_TERMINAL_HOST_H_

#include "console/console.h"

namespace quirnaldo {

// Runs `program` on the terminal's console and returns the process's exit
// status: the program's own, or that of a refused argument or terminal.
int RunTerminalHost(int argc, char** argv, const char* version,
                    ConsoleProgram program);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINAL_HOST_H_
