#include "platform/terminal_signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "platform/pseudo_terminal.h"
#include "platform/terminal.h"
#include "platform/terminal_modes.h"
#include "platform/wake_pipe.h"
#include "support/under_valgrind.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::Await;
using ::quirnaldo::testing::PseudoTerminal;
using ::quirnaldo::testing::SleepsInSystemCall;

void OtherHandler(int) {}

bool Readable(int fd) {
  pollfd in{fd, POLLIN, 0};
  return poll(&in, 1, 0) == 1;
}

TEST(TerminalSignalsTest, HandlersFoundBeforeArePutBack) {
  struct sigaction other {};
  other.sa_handler = OtherHandler;
  sigaction(SIGWINCH, &other, nullptr);
  {
    WakePipe wake;
    TerminalSignals signals(wake.write_fd());
    struct sigaction now {};
    sigaction(SIGWINCH, nullptr, &now);
    EXPECT_NE(now.sa_handler, OtherHandler);
  }
  struct sigaction after {};
  sigaction(SIGWINCH, nullptr, &after);
  EXPECT_EQ(after.sa_handler, OtherHandler);
  signal(SIGWINCH, SIG_DFL);
}

TEST(TerminalSignalsTest, ResizeIsNotedOnceAndWakesThePipe) {
  WakePipe wake;
  TerminalSignals signals(wake.write_fd());
  TakeNotedSignals();
  raise(SIGWINCH);
  EXPECT_TRUE(Readable(wake.read_fd()));
  const NotedSignals noted = TakeNotedSignals();
  EXPECT_TRUE(noted.resized);
  EXPECT_FALSE(noted.continued);
  EXPECT_FALSE(TakeNotedSignals().resized);
  wake.Drain();
  EXPECT_FALSE(Readable(wake.read_fd()));
}

TEST(TerminalSignalsTest, BlockHoldsSignalsOffUntilItEnds) {
  WakePipe wake;
  TerminalSignals signals(wake.write_fd());
  TakeNotedSignals();
  {
    TerminalSignalBlock block;
    raise(SIGWINCH);
    EXPECT_FALSE(Readable(wake.read_fd()));
  }
  EXPECT_TRUE(Readable(wake.read_fd()));
  EXPECT_TRUE(TakeNotedSignals().resized);
}

// In a child process: the terminal set up, then `signal_number` arrives.
// The child must die by that signal with the terminal restored.
void ExpectRestoredOnDeathBy(int signal_number) {
  PseudoTerminal pty;
  termios user{};
  ASSERT_EQ(tcgetattr(pty.slave(), &user), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    WakePipe wake;
    TerminalSignals signals(wake.write_fd());
    Terminal terminal(pty.slave(), pty.slave());
    terminal.Enter();
    // raise() refuses the C library's own numbers.
    if (raise(signal_number) != 0) {
      syscall(SYS_tgkill, getpid(), gettid(), signal_number);
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), signal_number);
  const std::string output = pty.Output();
  ASSERT_GE(output.size(), kLeaveSequence.size());
  EXPECT_EQ(output.substr(output.size() - kLeaveSequence.size()),
            kLeaveSequence);
  termios after{};
  ASSERT_EQ(tcgetattr(pty.slave(), &after), 0);
  EXPECT_EQ(after.c_lflag, user.c_lflag);
  EXPECT_EQ(after.c_iflag, user.c_iflag);
}

// The signals whose default does not end a program, or that cannot be
// caught.
constexpr int kNotEnding[] = {SIGKILL,  SIGSTOP, SIGCHLD, SIGCONT, SIGURG,
                              SIGWINCH, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE};

// Valgrind keeps 32, 33 and the last for itself, and does not end a
// program by SIGSTKFLT's default: the plain run of the suite checks them.
bool ValgrindKeeps(int signal_number) {
  if (!testing::UnderValgrind()) return false;
  return signal_number == SIGSTKFLT || signal_number == 32 ||
         signal_number == 33 || signal_number == SIGRTMAX;
}

bool Listed(const int (&list)[std::size(kNotEnding)], int signal_number) {
  return std::find(std::begin(list), std::end(list), signal_number) !=
         std::end(list);
}

// By number, from 1 to the kernel's last: SIGSTKFLT, and 32 and 33 that the
// C library keeps for itself.
TEST(TerminalSignalsTest, EveryEndingSignalRestoresTheTerminalThenKills) {
  for (int signal_number = 1; signal_number <= SIGRTMAX; ++signal_number) {
    if (Listed(kNotEnding, signal_number) || ValgrindKeeps(signal_number)) {
      continue;
    }
    SCOPED_TRACE(signal_number);
    ExpectRestoredOnDeathBy(signal_number);
  }
}

TEST(TerminalSignalsTest, CrashesRestoreTheTerminalThenDieByTheSignal) {
  for (int signal_number : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS,
                            SIGTRAP, SIGXCPU, SIGXFSZ}) {
    SCOPED_TRACE(signal_number);
    ExpectRestoredOnDeathBy(signal_number);
  }
}

// A signal that lands in the middle of a frame may cut an escape sequence
// or a picture's string: CAN ends it before the way back, which would
// otherwise be read as the rest of it.
TEST(TerminalSignalsTest, CutSequenceIsCancelledBeforeTheWayBack) {
  for (const std::string cut :
       {"\x1bPq#0;2;100;0;0#0!40~", "\x1b_Ga=T,f=24;AAAA", "\x1b[38;2;170"}) {
    SCOPED_TRACE(::testing::PrintToString(cut));
    PseudoTerminal pty;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      WakePipe wake;
      TerminalSignals signals(wake.write_fd());
      Terminal terminal(pty.slave(), pty.slave());
      terminal.Enter();
      terminal.Write(cut);
      raise(SIGTERM);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    const std::string expected = std::string(kEnterSequence) + cut + "\x18" +
                                 std::string(kLeaveSequence);
    EXPECT_EQ(pty.Output(), expected);
  }
}

TEST(TerminalSignalsTest, BrokenPipeIsIgnored) {
  WakePipe wake;
  TerminalSignals signals(wake.write_fd());
  struct sigaction now {};
  sigaction(SIGPIPE, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

// The terminal takes nothing more (a frozen ssh session): a write of a
// frame waits, and an ending signal must still end the program at once,
// by that signal, with the terminal's modes restored and the way back
// queued for when it reads again.
TEST(TerminalSignalsTest, EndingSignalEndsAStalledWriteAtOnce) {
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(signal_number);
    PseudoTerminal pty;
    termios user{};
    ASSERT_EQ(tcgetattr(pty.slave(), &user), 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      WakePipe wake;
      TerminalSignals signals(wake.write_fd());
      Terminal terminal(pty.slave(), pty.slave());
      terminal.Enter();
      pty.FillOutput();
      [[maybe_unused]] ssize_t told = write(ready[1], "r", 1);
      terminal.Write(std::string(100000, 'y'));
      _exit(0);
    }
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // The child's write waits for the terminal now.
    ASSERT_TRUE(Await([&] { return SleepsInSystemCall(child, SYS_ppoll); }));
    const auto sent = std::chrono::steady_clock::now();
    kill(child, signal_number);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const auto took = std::chrono::steady_clock::now() - sent;
    close(ready[0]);
    close(ready[1]);
    EXPECT_LT(took, std::chrono::milliseconds(1000));
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), signal_number);
    termios after{};
    ASSERT_EQ(tcgetattr(pty.slave(), &after), 0);
    EXPECT_EQ(after.c_lflag, user.c_lflag);
    const std::string output = pty.Output();
    EXPECT_NE(output.find(kLeaveSequence), std::string::npos);
  }
}

TEST(TerminalSignalsTest, SignalAfterLeavingWritesNothing) {
  PseudoTerminal pty;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    WakePipe wake;
    TerminalSignals signals(wake.write_fd());
    Terminal terminal(pty.slave(), pty.slave());
    terminal.Enter();
    terminal.Leave();
    raise(SIGTERM);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  const std::string output = pty.Output();
  // One restore only, from Leave.
  EXPECT_EQ(output.find(kLeaveSequence), output.rfind(kLeaveSequence));
}

}  // namespace
}  // namespace quirnaldo
