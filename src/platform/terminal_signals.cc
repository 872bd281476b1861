#include "platform/terminal_signals.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

#include "platform/terminal_modes.h"

namespace quirnaldo {

namespace {

// Every signal whose default ends the program, sent from outside: the
// terminal is restored first. The real-time signals are added at run time.
constexpr int kEndingSignals[] = {
    SIGTERM, SIGINT,  SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2,
    SIGALRM, SIGPROF, SIGVTALRM, SIGIO,   SIGPWR,  SIGSTKFLT,
};
// The program's own faults, and limits it ran into: restored once, then
// the default action (a core dump where there is one).
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS,  SIGFPE,  SIGILL, SIGABRT,
                                 SIGSYS,  SIGTRAP, SIGXCPU, SIGXFSZ};
constexpr int kNotedSignals[] = {SIGCONT, SIGWINCH};
// Ignored: the program writes only to its terminal and handles a failed
// write itself, so a broken pipe (a terminal gone under it) needs no
// signal.
constexpr int kIgnoredSignals[] = {SIGPIPE};
constexpr int kMostRealTimeSignals = 64;

// Shared with the handlers; written by the main program only with the
// signals blocked.
struct RestoreState {
  int fd = -1;
  termios user{};
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  int wake_fd = -1;
};
RestoreState state;

// The handlers found when ours were set, put back when ours go.
struct PreviousHandler {
  int signal_number;
  struct sigaction action;
};
constexpr size_t kHandledSignals =
    std::size(kEndingSignals) + std::size(kCrashSignals) +
    std::size(kNotedSignals) + std::size(kIgnoredSignals) +
    kMostRealTimeSignals + 1;  // SIGTSTP
PreviousHandler previous_handlers[kHandledSignals];
int previous_count = 0;

void Wake() {
  if (state.wake_fd < 0) return;
  const char byte = 1;
  [[maybe_unused]] ssize_t ignored = write(state.wake_fd, &byte, 1);
}

void RestoreIfArmed() {
  if (state.armed) {
    state.armed = 0;
    RestoreTerminal(state.fd, state.user);
  }
}

// The signals that end the program or stop it, the real-time ones too.
void AddEndingSignals(sigset_t& set) {
  for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX;
       ++signal_number) {
    sigaddset(&set, signal_number);
  }
  sigaddset(&set, SIGTSTP);
}

void SetHandler(int signal_number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // A handler that writes to the terminal runs with the others held off.
  AddEndingSignals(action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal_number, &action, nullptr);
}

void SetDefault(int signal_number) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

void InstallHandler(int signal_number, void (*handler)(int), int flags) {
  PreviousHandler& previous = previous_handlers[previous_count++];
  previous.signal_number = signal_number;
  sigaction(signal_number, nullptr, &previous.action);
  SetHandler(signal_number, handler, flags);
}

// Dies by `signal_number` itself, as if there had been no handler.
void DieBy(int signal_number) {
  SetDefault(signal_number);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);  // in case the signal was not fatal
}

void OnEndingSignal(int signal_number) {
  if (state.armed) {
    state.armed = 0;
    // A frame may have been cut anywhere while the program waited for the
    // terminal to take it.
    RestoreTerminal(state.fd, state.user, /*interrupted=*/true);
  }
  DieBy(signal_number);
}

void OnStop(int signal_number) {
  const int saved_errno = errno;
  const bool was_armed = state.armed != 0;
  RestoreIfArmed();
  SetDefault(signal_number);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  // Going on again (or never stopped, in an orphaned process group).
  SetHandler(signal_number, OnStop, SA_RESTART);
  if (was_armed) {
    state.continued = 1;
    Wake();
  }
  errno = saved_errno;
}

void OnNotedSignal(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGWINCH) state.resized = 1;
  if (signal_number == SIGCONT) state.continued = 1;
  Wake();
  errno = saved_errno;
}

sigset_t WritingSignals() {
  sigset_t set;
  sigemptyset(&set);
  AddEndingSignals(set);
  for (int signal_number : kNotedSignals) sigaddset(&set, signal_number);
  return set;
}

}  // namespace

TerminalSignals::TerminalSignals(int wake_fd) {
  state.wake_fd = wake_fd;
  previous_count = 0;
  for (int signal_number : kEndingSignals) {
    InstallHandler(signal_number, OnEndingSignal, 0);
  }
  for (int signal_number = SIGRTMIN;
       signal_number <= SIGRTMAX &&
       signal_number < SIGRTMIN + kMostRealTimeSignals;
       ++signal_number) {
    InstallHandler(signal_number, OnEndingSignal, 0);
  }
  for (int signal_number : kIgnoredSignals) {
    InstallHandler(signal_number, SIG_IGN, 0);
  }
  for (int signal_number : kCrashSignals) {
    InstallHandler(signal_number, OnEndingSignal, SA_RESETHAND | SA_NODEFER);
  }
  for (int signal_number : kNotedSignals) {
    InstallHandler(signal_number, OnNotedSignal, SA_RESTART);
  }
  InstallHandler(SIGTSTP, OnStop, SA_RESTART);
}

TerminalSignals::~TerminalSignals() {
  TerminalSignalBlock block;
  while (previous_count > 0) {
    const PreviousHandler& previous = previous_handlers[--previous_count];
    sigaction(previous.signal_number, &previous.action, nullptr);
  }
  state.wake_fd = -1;
}

void ArmTerminalRestore(int fd, const termios& user) {
  TerminalSignalBlock block;
  state.fd = fd;
  state.user = user;
  state.armed = 1;
}

void DisarmTerminalRestore() { state.armed = 0; }

bool TerminalRestoreArmed() { return state.armed != 0; }

NotedSignals TakeNotedSignals() {
  TerminalSignalBlock block;
  NotedSignals noted{state.resized != 0, state.continued != 0};
  state.resized = 0;
  state.continued = 0;
  return noted;
}

TerminalSignalBlock::TerminalSignalBlock() {
  const sigset_t set = WritingSignals();
  sigprocmask(SIG_BLOCK, &set, &previous_);
}

TerminalSignalBlock::~TerminalSignalBlock() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

int TerminalSignalBlock::WaitLettingSignalsIn(pollfd* fds, nfds_t count) {
  return ppoll(fds, count, nullptr, &previous_);
}

}  // namespace quirnaldo
