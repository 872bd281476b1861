// Time from the start of the process to the first complete main menu frame,
// with the built program in a pseudo-terminal of 80x25 that answers the
// start-up query as a terminal would. Usage: startup_time PROGRAM [RUNS]
// One figure a line: "name value unit".
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The end of the menu: the prompt, then the placeholder it leaves the
// cursor on, in UTF-8.
constexpr std::string_view kMenuEnd =
    "Premi il numero corrispondente all'opzione scelta (1-8) : "
    "\xe2\x96\x91";
constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";
constexpr std::string_view kDeviceAttributesReply = "\x1b[?62;22c";
// A picture waits for a key: one is pressed when the output stays quiet
// this long without a menu.
constexpr int kQuietMs = 150;
constexpr int kGiveUpMs = 10000;

struct Run {
  double milliseconds = -1;
  bool key_for_picture = false;
};

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

pid_t Start(const char* program, int& master,
            const std::vector<std::string>& environment) {
  master = posix_openpt(O_RDWR | O_NOCTTY);
  grantpt(master);
  unlockpt(master);
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  ioctl(master, TIOCSWINSZ, &size);
  const std::string slave_name = ptsname(master);
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const int slave = open(slave_name.c_str(), O_RDWR);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    close(slave);
    close(master);
    std::vector<char*> env;
    for (const std::string& variable : environment) {
      env.push_back(const_cast<char*>(variable.c_str()));
    }
    env.push_back(nullptr);
    execle(program, program, static_cast<char*>(nullptr), env.data());
    _exit(127);
  }
  return child;
}

Run TimeOneStart(const char* program,
                 const std::vector<std::string>& environment) {
  Run run;
  int master = -1;
  const auto start = Clock::now();
  const pid_t child = Start(program, master, environment);
  std::string output;
  size_t answered = 0;
  auto last_output = Clock::now();
  while (Clock::now() - start < std::chrono::milliseconds(kGiveUpMs)) {
    pollfd in{master, POLLIN, 0};
    if (poll(&in, 1, 10) == 1) {
      char bytes[8192];
      const ssize_t got = read(master, bytes, sizeof bytes);
      if (got <= 0) break;
      output.append(bytes, static_cast<size_t>(got));
      last_output = Clock::now();
    }
    const size_t query = output.find(kDeviceAttributesQuery, answered);
    if (query != std::string::npos) {
      WriteAll(master, kDeviceAttributesReply);
      answered = query + 1;
    }
    if (output.find(kMenuEnd) != std::string::npos) {
      run.milliseconds =
          std::chrono::duration<double, std::milli>(Clock::now() - start)
              .count();
      break;
    }
    if (!run.key_for_picture &&
        Clock::now() - last_output > std::chrono::milliseconds(kQuietMs) &&
        !output.empty()) {
      WriteAll(master, "\r");
      run.key_for_picture = true;
    }
  }
  WriteAll(master, "8");
  // Read until the program has gone so that it never blocks on output.
  for (int i = 0; i < 200; ++i) {
    pollfd in{master, POLLIN, 0};
    if (poll(&in, 1, 10) == 1) {
      char bytes[8192];
      if (read(master, bytes, sizeof bytes) <= 0) break;
    }
    int status;
    if (waitpid(child, &status, WNOHANG) == child) {
      close(master);
      return run;
    }
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(master);
  return run;
}

void Measure(const char* name, const char* program, int runs,
             const std::vector<std::string>& environment) {
  std::vector<double> times;
  bool picture = false;
  for (int i = 0; i < runs; ++i) {
    const Run run = TimeOneStart(program, environment);
    if (run.milliseconds < 0) {
      std::printf("%s failed: no menu within %d ms\n", name, kGiveUpMs);
      return;
    }
    picture = picture || run.key_for_picture;
    times.push_back(run.milliseconds);
  }
  std::sort(times.begin(), times.end());
  std::printf("%s_median %.1f ms%s\n", name, times[times.size() / 2],
              picture ? " (a key pressed for the start-up picture)" : "");
  std::printf("%s_min %.1f ms\n", name, times.front());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_time PROGRAM [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  const std::string path = std::string("PATH=") +
                           (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin");
  Measure("startup_to_menu_colour", argv[1], runs,
          {"TERM=xterm-256color", path});
  Measure("startup_to_menu_monochrome", argv[1], runs,
          {"TERM=xterm-256color", "NO_COLOR=1", path});
  return 0;
}
