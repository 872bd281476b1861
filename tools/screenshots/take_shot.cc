#include "take_shot.h"

#include <string>

#include "app/program.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/fatal_error.h"
#include "snapshot_keys.h"

namespace quirnaldo::screenshots {

namespace {

// The report's line with the message and where it was raised.
std::string ReportLine(const TextScreen& screen) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    const std::string text = screen.RowText(row);
    if (text.find(" in module ") != std::string::npos) {
      return Utf8FromCp437(text.substr(0, text.find_last_not_of(' ') + 1));
    }
  }
  return "no report on the screen";
}

}  // namespace

TextScreen TakeShot(std::span<const Key> keys) {
  TextScreen screen(DisplayKind::kColour);
  SnapshotKeys source(screen, keys);
  KeyReader reader(source);
  Console console{screen, reader};
  // A fatal error is reported on the screen and waits for a key: the
  // screen seen at that wait tells what failed.
  if (RunProgram(console) != 0) {
    throw FatalError("The program failed: " +
                         ReportLine(source.last_look().value_or(screen)),
                     {"SHOTS", 4, 1});
  }
  if (!source.snapshot()) {
    throw FatalError("The program ended before the last key", {"SHOTS", 4, 2});
  }
  return *source.snapshot();
}

}  // namespace quirnaldo::screenshots
