// The same figures of peers users know, measured the same way: a menu of 45
// entries (dialog --menu, on ncurses, or whiptail --menu, on newt) in a
// pseudo-terminal of 80x25. Time from the start to its first complete frame
// (its last byte before the output goes quiet), and the bytes it sends when
// its highlight moves down one entry, against the least for that move from
// what the terminal then showed (bench/least_move_bytes.h).
// Usage: peer_menu dialog|whiptail [RUNS]. One figure a line:
// "name: value unit".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/least_move_bytes.h"
#include "bench/pty_session.h"

namespace quirnaldo {
namespace {

constexpr int kEntries = 45;
// The Down key as the terminal sends it: in the application cursor mode
// when the peer turned it on (ncurses does, with keypad), else plainly.
constexpr std::string_view kApplicationCursorMode = "\x1b[?1h";
constexpr std::string_view kDownKeyApplication = "\x1bOB";
constexpr std::string_view kDownKey = "\x1b[B";
constexpr std::chrono::milliseconds kQuiet{150};
constexpr std::chrono::milliseconds kGiveUp{10000};

std::vector<std::string> MenuArguments(const std::string& peer) {
  std::vector<std::string> arguments = {peer, "--menu", "Frutti",
                                        "25", "80",     "18"};
  for (int entry = 1; entry <= kEntries; ++entry) {
    arguments.push_back(std::to_string(entry));
    arguments.push_back("Voce " + std::to_string(entry));
  }
  return arguments;
}

struct PeerRun {
  double first_frame_ms = -1;
  long long move_bytes = -1;
  size_t least = 0;
};

PeerRun RunOnce(const std::string& peer) {
  PeerRun run;
  PtySession session(MenuArguments(peer), BenchEnvironment("xterm-256color"));
  if (!session.ReadUntil([&] { return !session.output().empty(); }, kGiveUp) ||
      !session.ReadUntilQuiet(kQuiet, kGiveUp)) {
    return run;
  }
  run.first_frame_ms = Milliseconds(session.last_output() - session.started());
  const size_t before = session.output().size();
  const testing::TerminalModel shown = session.terminal();
  const bool application =
      session.output().find(kApplicationCursorMode) != std::string::npos;
  session.Type(application ? kDownKeyApplication : kDownKey);
  if (session.ReadUntil([&] { return session.output().size() > before; },
                        kGiveUp) &&
      session.ReadUntilQuiet(kQuiet, kGiveUp)) {
    run.move_bytes = static_cast<long long>(session.output().size() - before);
    run.least = LeastChangeBytes(shown, session.terminal()).bytes;
  }
  session.Type("\x1b");  // Esc: cancel
  session.Finish(std::chrono::milliseconds(2000));
  return run;
}

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: peer_menu dialog|whiptail [RUNS]\n");
    return 2;
  }
  const std::string peer = argv[1];
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  std::vector<double> times;
  quirnaldo::PeerRun last;
  for (int i = 0; i < runs; ++i) {
    last = quirnaldo::RunOnce(peer);
    if (last.first_frame_ms < 0 || last.move_bytes < 0) {
      std::printf("peer_%s: failed (no menu or no highlight move)\n",
                  peer.c_str());
      return 1;
    }
    times.push_back(last.first_frame_ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("peer_%s_startup_to_menu_median: %.1f ms\n", peer.c_str(),
              times[times.size() / 2]);
  std::printf("peer_%s_startup_to_menu_min: %.1f ms\n", peer.c_str(),
              times.front());
  std::printf("peer_%s_bar_move: %lld bytes (least %zu)\n", peer.c_str(),
              last.move_bytes, last.least);
  return 0;
}
