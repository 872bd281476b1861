// A program started in the background (`quirnaldo &`) stops itself as a job
// that wants its terminal, touching nothing on it, and sets the terminal up
// once a shell brings it to the foreground.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/pseudo_terminal.h"
#include "platform/terminal.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_signals.h"
#include "platform/wake_pipe.h"
#include "support/under_valgrind.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::PseudoTerminal;

// What the shell of the test saw, as its exit status.
enum Seen {
  kAllWell = 0,
  kNoSession = 10,
  kNotStoppedForTheTerminal,
  kTerminalTouched,
  kNoForeground,
  kDidNotGoOn,
  kRefusedToWait,
};

constexpr const char* kValgrindStopsNothing =
    "valgrind does not stop a process by SIGTTOU; the plain run checks this";

bool OutputWaiting(int fd) {
  pollfd in{fd, POLLIN, 0};
  return poll(&in, 1, 0) == 1;
}

// The program's side, in a process group off the foreground.
[[noreturn]] void RunProgramInTheBackground(int tty) {
  WakePipe wake;
  TerminalSignals signals(wake.write_fd());
  Terminal terminal(tty, tty);
  try {
    terminal.Enter();
  } catch (const std::runtime_error&) {
    _exit(kRefusedToWait);
  }
  terminal.Leave();
  _exit(kAllWell);
}

// A shell's part, in a session whose terminal is `pty`: starts the program
// as a background job, sees it stopped for the terminal with the terminal
// untouched, then brings it to the foreground as `fg` does.
[[noreturn]] void RunShell(PseudoTerminal& pty) {
  if (setsid() < 0) _exit(kNoSession);
  const int tty = open(ptsname(pty.master()), O_RDWR);
  if (tty < 0 || tcgetpgrp(tty) != getpgrp()) _exit(kNoSession);
  termios before{};
  tcgetattr(tty, &before);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    RunProgramInTheBackground(tty);
  }
  setpgid(job, job);
  int status = 0;
  if (waitpid(job, &status, WUNTRACED) != job || !WIFSTOPPED(status) ||
      WSTOPSIG(status) != SIGTTOU) {
    _exit(kNotStoppedForTheTerminal);
  }
  termios stopped{};
  tcgetattr(tty, &stopped);
  if (OutputWaiting(pty.master()) || stopped.c_lflag != before.c_lflag ||
      stopped.c_iflag != before.c_iflag) {
    _exit(kTerminalTouched);
  }
  if (tcsetpgrp(tty, job) != 0) _exit(kNoForeground);
  kill(-job, SIGCONT);
  if (waitpid(job, &status, 0) != job || !WIFEXITED(status)) {
    _exit(kDidNotGoOn);
  }
  _exit(WEXITSTATUS(status));
}

// A shell's part whose background job outlives the process that started it:
// no shell can continue the job's process group now, and the kernel stops
// none of it, so the program must refuse instead of waiting for ever.
[[noreturn]] void RunShellThatLeavesAnOrphan(PseudoTerminal& pty) {
  if (setsid() < 0) _exit(kNoSession);
  const int tty = open(ptsname(pty.master()), O_RDWR);
  if (tty < 0) _exit(kNoSession);
  int told[2];
  if (pipe(told) != 0) _exit(kNoSession);
  if (fork() == 0) {
    const pid_t starter = getpid();
    if (fork() == 0) {
      setpgid(0, 0);
      // Orphaned once the starter has gone.
      for (int tries = 0; getppid() == starter && tries < 5000; ++tries) {
        usleep(1000);
      }
      const pid_t child = fork();
      if (child == 0) RunProgramInTheBackground(tty);
      int status = 0;
      waitpid(child, &status, 0);
      const char seen = WIFEXITED(status) ? WEXITSTATUS(status) : kDidNotGoOn;
      [[maybe_unused]] ssize_t written = write(told[1], &seen, 1);
      _exit(0);
    }
    _exit(0);
  }
  close(told[1]);
  pollfd in{told[0], POLLIN, 0};
  char seen = kDidNotGoOn;
  if (poll(&in, 1, 10000) != 1 || read(told[0], &seen, 1) != 1) {
    _exit(kDidNotGoOn);
  }
  if (OutputWaiting(pty.master())) _exit(kTerminalTouched);
  _exit(seen);
}

int ShellStatus(void (*shell_part)(PseudoTerminal&), PseudoTerminal& pty) {
  const pid_t shell = fork();
  if (shell == 0) shell_part(pty);
  int status = 0;
  if (shell < 0 || waitpid(shell, &status, 0) != shell || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

TEST(BackgroundStartTest, AnOrphanedJobRefusesWithoutTouchingTheTerminal) {
  if (testing::UnderValgrind()) GTEST_SKIP() << kValgrindStopsNothing;
  PseudoTerminal pty;
  EXPECT_EQ(ShellStatus(RunShellThatLeavesAnOrphan, pty), kRefusedToWait);
  EXPECT_EQ(pty.Output(std::chrono::milliseconds(0)), "");
}

TEST(BackgroundStartTest, StopsUntouchedThenGoesOnInTheForeground) {
  if (testing::UnderValgrind()) GTEST_SKIP() << kValgrindStopsNothing;
  PseudoTerminal pty;
  const pid_t shell = fork();
  ASSERT_GE(shell, 0);
  if (shell == 0) RunShell(pty);
  int status = 0;
  ASSERT_EQ(waitpid(shell, &status, 0), shell);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), kAllWell);
  // The first bytes the terminal ever got set it up, in the foreground.
  const std::string output = pty.Output();
  EXPECT_EQ(output.substr(0, kEnterSequence.size()), kEnterSequence);
}

}  // namespace
}  // namespace quirnaldo
