#include "platform/terminal_signals.h"

#include <unistd.h>

#include <cerrno>
#include <iterator>

#include "platform/terminal_modes.h"

namespace quirnaldo {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kNotedSignals[] = {SIGCONT, SIGWINCH};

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
constexpr size_t kHandledSignals = std::size(kEndingSignals) +
                                   std::size(kCrashSignals) +
                                   std::size(kNotedSignals) + 1;  // SIGTSTP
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

void SetHandler(int signal_number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // A handler that writes to the terminal runs with the others held off.
  for (int other : kEndingSignals) sigaddset(&action.sa_mask, other);
  sigaddset(&action.sa_mask, SIGTSTP);
  action.sa_flags = flags;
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
  signal(signal_number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);  // in case the signal was not fatal
}

void OnEndingSignal(int signal_number) {
  RestoreIfArmed();
  DieBy(signal_number);
}

void OnStop(int signal_number) {
  const int saved_errno = errno;
  const bool was_armed = state.armed != 0;
  RestoreIfArmed();
  signal(signal_number, SIG_DFL);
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
  for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
  for (int signal_number : kNotedSignals) sigaddset(&set, signal_number);
  sigaddset(&set, SIGTSTP);
  return set;
}

}  // namespace

TerminalSignals::TerminalSignals(int wake_fd) {
  state.wake_fd = wake_fd;
  previous_count = 0;
  for (int signal_number : kEndingSignals) {
    InstallHandler(signal_number, OnEndingSignal, 0);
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

}  // namespace quirnaldo
