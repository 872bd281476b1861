/*
 * Ignores its arguments, prints one line with `version` to standard error, returns 2.
 */
#include "platform/terminal_main.h"

#include <cstdio>

namespace quirnaldo {

int TerminalMain(int /*argc*/, char** /*argv*/, const char* version) {
  std::fprintf(stderr, "quirnaldo %s: the terminal layer is not built yet\n",
               version);
  return 2;
}

}  // namespace quirnaldo
