// What the user saw each time the program waited for a key: a copy of the
// screen and whether a watched data file was open at that moment.
#ifndef QUIRNALDO_TESTS_SUPPORT_WAIT_RECORDER_H_
#define QUIRNALDO_TESTS_SUPPORT_WAIT_RECORDER_H_

#include <string>
#include <vector>

#include "console/text_screen.h"
#include "support/scripted_keys.h"

namespace quirnaldo::testing {

struct SeenScreen {
  TextScreen screen;
  bool file_open;
};

class WaitRecorder {
 public:
  // Takes over the script's OnWait hook.
  WaitRecorder(MemoryConsole& console, std::string watched_file = "");

  size_t waits() const { return seen_.size(); }
  // The screen at wait `wait`, counted from 0: the one the key number
  // `wait` of the script answered.
  const TextScreen& Screen(size_t wait) const { return seen_.at(wait).screen; }
  bool FileOpen(size_t wait) const { return seen_.at(wait).file_open; }

 private:
  std::vector<SeenScreen> seen_;
};

// The cells whose attribute differs from `normal`, as "row:first-last"
// runs, e.g. "5:5-23" for the fruit list's bar on entry 1. Empty when none.
std::string Highlighted(const TextScreen& screen, uint8_t normal);

// True when some cell of the screen shows the byte `c`.
bool ScreenHolds(const TextScreen& screen, char c);

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_WAIT_RECORDER_H_
