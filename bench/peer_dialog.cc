// The same figures of a peer users know, measured the same way: an ncurses
// menu of 45 entries (dialog --menu) in a pseudo-terminal of 80x25. Time from
// the start to its first complete frame (its last byte before the output
// goes quiet), and the bytes it sends when its highlight moves down one
// entry. Usage: peer_dialog [RUNS]. One figure a line: "name: value unit".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/pty_session.h"

namespace quirnaldo {
namespace {

constexpr int kEntries = 45;
// xterm's Down key in the keypad mode ncurses turns on.
constexpr std::string_view kDownKey = "\x1bOB";
constexpr std::chrono::milliseconds kQuiet{150};
constexpr std::chrono::milliseconds kGiveUp{10000};

std::vector<std::string> DialogArguments() {
  std::vector<std::string> arguments = {"dialog", "--menu", "Frutti",
                                        "25",     "80",     "18"};
  for (int entry = 1; entry <= kEntries; ++entry) {
    arguments.push_back(std::to_string(entry));
    arguments.push_back("Voce " + std::to_string(entry));
  }
  return arguments;
}

struct PeerRun {
  double first_frame_ms = -1;
  long long move_bytes = -1;
};

PeerRun RunOnce() {
  PeerRun run;
  PtySession session(DialogArguments(), BenchEnvironment("xterm-256color"));
  if (!session.ReadUntil([&] { return !session.output().empty(); }, kGiveUp) ||
      !session.ReadUntilQuiet(kQuiet, kGiveUp)) {
    return run;
  }
  run.first_frame_ms = Milliseconds(session.last_output() - session.started());
  const size_t before = session.output().size();
  session.Type(kDownKey);
  if (session.ReadUntil([&] { return session.output().size() > before; },
                        kGiveUp) &&
      session.ReadUntilQuiet(kQuiet, kGiveUp)) {
    run.move_bytes = static_cast<long long>(session.output().size() - before);
  }
  session.Type("\x1b");  // Esc: cancel
  session.Finish(std::chrono::milliseconds(2000));
  return run;
}

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  std::vector<double> times;
  long long move_bytes = -1;
  for (int i = 0; i < runs; ++i) {
    const quirnaldo::PeerRun run = quirnaldo::RunOnce();
    if (run.first_frame_ms < 0 || run.move_bytes < 0) {
      std::printf("peer_dialog: failed (no menu or no highlight move)\n");
      return 1;
    }
    times.push_back(run.first_frame_ms);
    move_bytes = run.move_bytes;
  }
  std::sort(times.begin(), times.end());
  std::printf("peer_dialog_startup_to_menu_median: %.1f ms\n",
              times[times.size() / 2]);
  std::printf("peer_dialog_startup_to_menu_min: %.1f ms\n", times.front());
  std::printf("peer_dialog_bar_move: %lld bytes\n", move_bytes);
  return 0;
}
