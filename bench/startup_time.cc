// Times the user waits, with the built program in a pseudo-terminal of 80x25
// that answers the start-up query as a terminal would: from the start of the
// process to the first complete menu (on a colour display: to the complete
// picture, then from its key to the menu), and from Enter on the fruit list
// to the complete record page; and to the picture when the terminal does
// not answer the query at all. Usage: startup_time PROGRAM [RUNS]
// One figure a line: "name: value unit".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/program_session.h"
#include "bench/pty_session.h"

namespace quirnaldo {
namespace {

struct Timings {
  StartUp start;
  double enter_to_page_ms = -1;
};

Timings TimeOneRun(const std::string& program, Display display) {
  Timings timings;
  PtySession session({program}, ProgramEnvironment(display));
  timings.start = ReachMenu(session, display);
  if (!timings.start.reached_menu) return timings;
  session.Type("2");
  if (!session.ReadUntil([&] { return session.ShowsSomewhere(kFruitListEnd); },
                         kGiveUp) ||
      !session.ReadUntilQuiet(kSettled, kGiveUp)) {
    return timings;
  }
  const auto enter = BenchClock::now();
  session.Type("\r");
  if (!session.ReadUntil([&] { return session.Shows(22, 24, kFruitPageEnd); },
                         kGiveUp)) {
    return timings;
  }
  timings.enter_to_page_ms = Milliseconds(BenchClock::now() - enter);
  TypeAndSettle(session, " ");
  TypeAndSettle(session, "M");
  LeaveProgram(session);
  return timings;
}

// Unanswered, the program's question is followed by a pause, then the
// picture in half blocks: the time to the picture's last byte.
double SilentTerminalToPicture(const std::string& program) {
  PtySession session({program}, ProgramEnvironment(Display::kColour));
  session.StopAnswering();
  constexpr std::string_view kUpperHalfBlock = "\xE2\x96\x80";
  if (!session.ReadUntil(
          [&] {
            return session.output().find(kUpperHalfBlock) != std::string::npos;
          },
          kGiveUp) ||
      !session.ReadUntilQuiet(std::chrono::milliseconds(150), kGiveUp)) {
    return -1;
  }
  return Milliseconds(session.last_output() - session.started());
}

// "name_median: M ms" and "name_min: m ms"; false when a run failed.
bool Report(const std::string& name, std::vector<double> times) {
  if (times.empty() ||
      std::any_of(times.begin(), times.end(), [](double t) { return t < 0; })) {
    std::printf("%s: failed (the screen never came)\n", name.c_str());
    return false;
  }
  std::sort(times.begin(), times.end());
  std::printf("%s_median: %.1f ms\n", name.c_str(), times[times.size() / 2]);
  std::printf("%s_min: %.1f ms\n", name.c_str(), times.front());
  return true;
}

bool Measure(const std::string& program, Display display, int runs) {
  std::vector<double> picture, key_to_menu, start_to_menu, page;
  for (int i = 0; i < runs; ++i) {
    const Timings run = TimeOneRun(program, display);
    picture.push_back(run.start.picture_ms);
    key_to_menu.push_back(run.start.key_to_menu_ms);
    start_to_menu.push_back(run.start.start_to_menu_ms);
    page.push_back(run.enter_to_page_ms);
  }
  bool ok = true;
  if (display == Display::kColour) {
    // A few runs suffice: the terminal's silence costs the probe's wait.
    std::vector<double> silent;
    for (int i = 0; i < std::min(runs, 5); ++i) {
      silent.push_back(SilentTerminalToPicture(program));
    }
    ok = Report("startup_to_picture_silent_terminal", silent) && ok;
    ok = Report("startup_to_picture_colour", picture) && ok;
    ok = Report("picture_key_to_menu_colour", key_to_menu) && ok;
    ok = Report("enter_to_record_page_colour", page) && ok;
  } else {
    ok = Report("startup_to_menu_monochrome", start_to_menu) && ok;
    ok = Report("enter_to_record_page_monochrome", page) && ok;
  }
  return ok;
}

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_time PROGRAM [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  using quirnaldo::Display;
  const bool colour = quirnaldo::Measure(argv[1], Display::kColour, runs);
  const bool monochrome =
      quirnaldo::Measure(argv[1], Display::kMonochrome, runs);
  return colour && monochrome ? 0 : 1;
}
