// Peak resident memory of the built program in a terminal of 10,000 x
// 10,000 cells, in colour: the start-up picture drawn as large as it may
// be, a key, the menu, and out with 8; its VmHWM, read while it still
// runs. Usage: huge_terminal PROGRAM. One
// figure a line.
#include <cstdio>

#include "bench/program_session.h"
#include "bench/pty_session.h"

int main(int argc, char** argv) {
  using namespace quirnaldo;
  if (argc < 2) {
    std::fprintf(stderr, "usage: huge_terminal PROGRAM\n");
    return 2;
  }
  constexpr int kSide = 10000;
  PtySession session({argv[1]}, ProgramEnvironment(Display::kColour), kSide,
                     kSide);
  if (!session.ReadUntil([&] { return !session.output().empty(); },
                         std::chrono::seconds(20)) ||
      !session.ReadUntilQuiet(std::chrono::milliseconds(500),
                              std::chrono::seconds(60))) {
    std::printf("peak_rss_huge_terminal: failed (no picture)\n");
    return 1;
  }
  const size_t picture_bytes = session.output().size();
  session.Type("\r");
  session.ReadUntilQuiet(std::chrono::milliseconds(300),
                         std::chrono::seconds(20));
  const long peak = session.PeakResidentKiB();
  session.Type("8");
  if (peak < 0 || !session.Finish(std::chrono::seconds(20))) {
    std::printf(
        "peak_rss_huge_terminal: failed (no VmHWM, or the program did not "
        "end)\n");
    return 1;
  }
  std::printf("peak_rss_huge_terminal: %ld KiB\n", peak);
  std::printf("picture_bytes_huge_terminal: %zu bytes\n", picture_bytes);
  return 0;
}
