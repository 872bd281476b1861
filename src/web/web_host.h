// The program's host in a browser page: the page shows the screen and
// sends the keys, and the data files are read from the folder
// packaged with the program. The program itself comes from the caller.
#ifndef QUIRNALDO_WEB_WEB_HOST_H_
#define QUIRNALDO_WEB_WEB_HOST_H_

#include "console/console.h"

namespace quirnaldo {

// Runs `program` on the page's console, tells the page when it has ended,
// and returns its exit status.
int RunWebHost(ConsoleProgram program);

}  // namespace quirnaldo

#endif  // QUIRNALDO_WEB_WEB_HOST_H_
