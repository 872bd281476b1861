// Peak resident memory of the built program over a walk through every
// option of the menu, each list's record page included, in a
// pseudo-terminal: its VmHWM, read while it still runs. Usage: peak_memory
// PROGRAM. One figure a line.
#include <cstdio>
#include <string_view>

#include "bench/program_session.h"
#include "bench/pty_session.h"

namespace quirnaldo {
namespace {

// The keys of the walk, one screen each, from the menu back to the menu.
constexpr std::string_view kWalk[] = {
    "1", " ",  " ",                        // introduction
    "2", "\r", " ",  "M",                  // fruits
    "3", "\r", " ",  "P", "\r", " ", "M",  // characteristics
    "4", "\r", " ",  "P", "\r", " ", "M",  // ailments
    "5", "\r", " ",  "M",                  // elements
    "6", " ",  "\r", " ", "M",             // element profiles
    "7", "s",  " ",                        // preparations
};

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  using namespace quirnaldo;
  if (argc < 2) {
    std::fprintf(stderr, "usage: peak_memory PROGRAM\n");
    return 2;
  }
  PtySession session({argv[1]}, ProgramEnvironment(Display::kColour));
  if (!ReachMenu(session, Display::kColour).reached_menu) {
    std::printf("peak_rss_walk: failed (no menu)\n");
    return 1;
  }
  for (std::string_view keys : kWalk) {
    if (!TypeAndSettle(session, keys)) {
      std::printf("peak_rss_walk: failed (stuck after \"%.*s\")\n",
                  static_cast<int>(keys.size()), keys.data());
      return 1;
    }
  }
  if (!session.ShowsSomewhere(kMenuPrompt)) {
    std::printf("peak_rss_walk: failed (the walk did not end at the menu)\n");
    return 1;
  }
  const long peak = session.PeakResidentKiB();
  if (peak < 0 || !LeaveProgram(session)) {
    std::printf(
        "peak_rss_walk: failed (no VmHWM, or the program did not end)\n");
    return 1;
  }
  std::printf("peak_rss_walk: %ld KiB\n", peak);
  return 0;
}
