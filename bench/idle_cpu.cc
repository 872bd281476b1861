// CPU the program uses while it waits ten seconds for a key, at the menu and
// on the fruit list, with the built program in a pseudo-terminal: the time
// the kernel counts it on a CPU (nanoseconds) and how often it woke up.
// Usage: idle_cpu PROGRAM [SECONDS]. One figure a line: "name: value unit".
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "bench/program_session.h"
#include "bench/pty_session.h"

namespace quirnaldo {
namespace {

struct CpuCount {
  long long on_cpu_ns = -1;
  long long switches = -1;  // voluntary and involuntary
};

// /proc/PID/schedstat holds the time on a CPU in nanoseconds first.
CpuCount Count(pid_t pid) {
  CpuCount count;
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  schedstat >> count.on_cpu_ns;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  long long switches = 0;
  bool found = false;
  while (std::getline(status, line)) {
    if (line.find("ctxt_switches:") == std::string::npos) continue;
    switches += std::atoll(line.substr(line.find(':') + 1).c_str());
    found = true;
  }
  if (found) count.switches = switches;
  return count;
}

bool MeasureIdle(PtySession& session, const char* where, int seconds) {
  const CpuCount before = Count(session.pid());
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const CpuCount after = Count(session.pid());
  if (before.on_cpu_ns < 0 || after.on_cpu_ns < 0) {
    std::printf("idle_cpu_%s: skipped (no /proc schedstat)\n", where);
    return false;
  }
  std::printf("idle_cpu_%s_%ds: %.3f ms\n", where, seconds,
              (after.on_cpu_ns - before.on_cpu_ns) / 1e6);
  if (before.switches >= 0 && after.switches >= 0) {
    std::printf("idle_wakeups_%s_%ds: %lld switches\n", where, seconds,
                after.switches - before.switches);
  }
  return true;
}

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  using namespace quirnaldo;
  if (argc < 2) {
    std::fprintf(stderr, "usage: idle_cpu PROGRAM [SECONDS]\n");
    return 2;
  }
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  PtySession session({argv[1]}, ProgramEnvironment(Display::kColour));
  if (!ReachMenu(session, Display::kColour).reached_menu) {
    std::printf("idle_cpu: failed (no menu)\n");
    return 1;
  }
  bool ok = MeasureIdle(session, "menu", seconds);
  if (!TypeAndSettle(session, "2") || !session.ShowsSomewhere(kFruitListEnd)) {
    std::printf("idle_cpu: failed (no fruit list)\n");
    return 1;
  }
  ok = MeasureIdle(session, "fruit_list", seconds) && ok;
  TypeAndSettle(session, "M");
  LeaveProgram(session);
  return ok ? 0 : 1;
}
