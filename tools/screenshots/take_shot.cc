#include "take_shot.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/program.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/fatal_error.h"
#include "snapshot_keys.h"

namespace quirnaldo::screenshots {

namespace {

// The first row that holds `cp437_text`, as UTF-8 without its trailing
// blanks.
std::optional<std::string> RowShowing(const TextScreen& screen,
                                      std::string_view cp437_text) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    const std::string text = screen.RowText(row);
    if (text.find(cp437_text) != std::string::npos) {
      return Utf8FromCp437(text.substr(0, text.find_last_not_of(' ') + 1));
    }
  }
  return std::nullopt;
}

}  // namespace

TextScreen TakeShot(std::span<const Key> keys, DisplayKind kind) {
  TextScreen screen(kind);
  SnapshotKeys source(screen, keys);
  KeyReader reader(source);
  FileNotes files;
  Console console{screen, reader, files};
  // A fatal error is reported on the screen and waits for a key: the
  // screen seen at that wait tells what failed.
  if (RunProgram(console) != 0) {
    throw FatalError(
        "The program failed: " +
            RowShowing(source.last_look().value_or(screen), " in module ")
                .value_or("no report on the screen"),
        {"SHOTS", 4, 1});
  }
  if (!source.snapshot()) {
    throw FatalError("The program ended before the last key", {"SHOTS", 4, 2});
  }
  return *source.snapshot();
}

TextScreen TakeCheckedShot(const Shot& shot) {
  TextScreen screen = TakeShot(shot.keys);
  if (!RowShowing(screen, Cp437(shot.shows))) {
    throw FatalError("The screen for " + std::string(shot.file) +
                         " does not show \"" + std::string(shot.shows) + "\"",
                     {"SHOTS", 4, 3});
  }
  return screen;
}

}  // namespace quirnaldo::screenshots
