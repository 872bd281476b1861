/*
 * Builds the one-line text of a fatal error and keeps it on the screen until a key is pressed or
 * the input has ended.
 */
#include "console/fatal_error.h"

#include <chrono>
#include <cstdio>

#include "console/key_reader.h"
#include "console/text_screen.h"

namespace quirnaldo {

std::string FatalErrorLine(const FatalError& error) {
  char location[16];
  // Segment 0x1A and offset 0x2B give "001A:002B", nine characters and the closing NUL.
  std::snprintf(location, sizeof location, "%04X:%04X", error.site().segment,
                error.site().offset);
  char module[9];
  std::snprintf(module, sizeof module, "%-8.8s", error.site().module);
  return error.message() + " in module " + module + " at address " + location;
}

void ReportFatalError(TextScreen& screen, KeyReader& keys,
                      const FatalError& error,
                      std::chrono::milliseconds pause) {
  screen.ReportLineBreak();
  screen.WriteReport(FatalErrorLine(error));
  screen.ReportLineBreak();
  screen.ReportLineBreak();
  screen.WriteReport("Hit any key to return to system");
  try {
    keys.Pause(pause);
    keys.DiscardTypeAhead();
    keys.WaitKey();
  } catch (const InputClosed&) {
    // Nobody is left to press the key.
  }
  screen.ReportLineBreak();
  // Comes after the wait, so the report stays in the mode it was written in.
  screen.SetTextMode();
}

}  // namespace quirnaldo
