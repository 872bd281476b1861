// The time from SIGTERM to the end of the built program while its terminal
// takes no output (a frozen ssh session): the program draws the start-up
// picture, nothing of it is read, and the signal comes. Usage:
// stalled_exit PROGRAM [RUNS]. One figure a line.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/program_session.h"
#include "bench/pty_session.h"

int main(int argc, char** argv) {
  using namespace quirnaldo;
  if (argc < 2) {
    std::fprintf(stderr, "usage: stalled_exit PROGRAM [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  std::vector<double> seconds;
  for (int run = 0; run < runs; ++run) {
    // A terminal of 300 x 100 makes a picture larger than the terminal's
    // buffer, so that the program is left waiting in its write.
    PtySession session({argv[1]}, ProgramEnvironment(Display::kColour), 300,
                       100);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto sent = BenchClock::now();
    kill(session.pid(), SIGTERM);
    if (!session.FinishUnread(std::chrono::seconds(30))) {
      std::printf(
          "sigterm_to_exit_stalled: failed (still running after 30 s)\n");
      return 1;
    }
    seconds.push_back(
        std::chrono::duration<double>(BenchClock::now() - sent).count());
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("sigterm_to_exit_stalled_median: %.3f s\n",
              seconds[seconds.size() / 2]);
  std::printf("sigterm_to_exit_stalled_max: %.3f s\n", seconds.back());
  return 0;
}
