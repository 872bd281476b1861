#include "platform/terminal_signals.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/signal_numbers.h"
#include "platform/terminal_modes.h"

namespace quirnaldo {

namespace {

// What the program does with each signal. Every number not named here,
// from SIGHUP to the kernel's last real-time signal (32 and 33 included,
// which the C library keeps for itself), ends the program by default: the
// terminal is restored first.
enum class Role {
  kEnding,
  // The program's own faults, and limits it ran into: restored once, then
  // the default action (a core dump where there is one).
  kCrash,
  // Noted, and the key wait woken: a resize, a continue.
  kNoted,
  // The program writes only to its terminal and handles a failed write
  // itself, so a broken pipe (a terminal gone under it) needs no signal.
  kIgnored,
  // Ctrl+Z from outside: the terminal given back, then stopped.
  kStop,
  // The program in the background touched its terminal: stopped, leaving
  // the terminal to the job that has it.
  kBackgroundStop,
  // Cannot be caught, or does nothing by default.
  kLeft,
};

struct NamedRole {
  int signal_number;
  Role role;
};
constexpr NamedRole kRoles[] = {
    {SIGSEGV, Role::kCrash},
    {SIGBUS, Role::kCrash},
    {SIGFPE, Role::kCrash},
    {SIGILL, Role::kCrash},
    {SIGABRT, Role::kCrash},
    {SIGSYS, Role::kCrash},
    {SIGTRAP, Role::kCrash},
    {SIGXCPU, Role::kCrash},
    {SIGXFSZ, Role::kCrash},
    {SIGCONT, Role::kNoted},
    {SIGWINCH, Role::kNoted},
    {SIGPIPE, Role::kIgnored},
    {SIGTSTP, Role::kStop},
    {SIGTTIN, Role::kBackgroundStop},
    {SIGTTOU, Role::kBackgroundStop},
    {SIGKILL, Role::kLeft},
    {SIGSTOP, Role::kLeft},
    {SIGCHLD, Role::kLeft},
    {SIGURG, Role::kLeft},
};

Role RoleOf(int signal_number) {
  for (const NamedRole& named : kRoles) {
    if (named.signal_number == signal_number) return named.role;
  }
  return Role::kEnding;
}

// A handler the C library set, whose way back from a handler serves the
// numbers the library refuses.
constexpr int kLibraryModel = SIGTERM;
constexpr int kMostSignals = 128;

// Shared with the handlers; written by the main program only with the
// signals blocked.
struct RestoreState {
  int fd = -1;
  termios user{};
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  volatile sig_atomic_t continues = 0;  // every SIGCONT, counted
  int wake_fd = -1;
};
RestoreState state;

// The actions found when ours were set, put back when ours go.
SavedSignalAction previous_actions[kMostSignals];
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

// The signals that end the program or stop it with the terminal given
// back: their handlers write to the terminal.
void AddEndingSignals(sigset_t& set) {
  for (int signal_number = 1; signal_number <= LastSignal(); ++signal_number) {
    const Role role = RoleOf(signal_number);
    if (role == Role::kEnding || role == Role::kStop) {
      AddSignal(set, signal_number);
    }
  }
}

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  AddEndingSignals(set);
  return set;
}

// A handler that writes to the terminal runs with the others held off.
void SetHandler(int signal_number, void (*handler)(int), int flags) {
  SetSignalAction(signal_number, handler, EndingSignals(), flags,
                  kLibraryModel);
}

void SetDefault(int signal_number) {
  sigset_t none;
  sigemptyset(&none);
  SetSignalAction(signal_number, SIG_DFL, none, 0, kLibraryModel);
}

void InstallHandler(int signal_number, void (*handler)(int), int flags) {
  previous_actions[previous_count++] = SaveSignalAction(signal_number);
  SetHandler(signal_number, handler, flags);
}

// Lets `signal_number` do what it does by default to the program.
void TakeDefaultAction(int signal_number) {
  SetDefault(signal_number);
  sigset_t only;
  sigemptyset(&only);
  AddSignal(only, signal_number);
  ChangeSignalMask(SIG_UNBLOCK, &only, nullptr);
  SignalSelf(signal_number);
}

// Dies by `signal_number` itself, as if there had been no handler.
void DieBy(int signal_number) {
  TakeDefaultAction(signal_number);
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

void OnStop(int signal_number);
void OnBackgroundStop(int signal_number);

// Stops by `signal_number`; once continued, the terminal is set up again
// if it was before.
void StopAndComeBack(int signal_number, bool was_armed) {
  TakeDefaultAction(signal_number);
  // Going on again (or never stopped, in an orphaned process group).
  SetHandler(signal_number,
             RoleOf(signal_number) == Role::kStop ? OnStop : OnBackgroundStop,
             SA_RESTART);
  if (was_armed) {
    state.continued = 1;
    Wake();
  }
}

void OnStop(int signal_number) {
  const int saved_errno = errno;
  const bool was_armed = state.armed != 0;
  RestoreIfArmed();
  StopAndComeBack(signal_number, was_armed);
  errno = saved_errno;
}

// In the background the terminal is another job's: it is left as that job
// has it, and set up again when the program has it back.
void OnBackgroundStop(int signal_number) {
  const int saved_errno = errno;
  const bool was_armed = state.armed != 0;
  state.armed = 0;
  StopAndComeBack(signal_number, was_armed);
  errno = saved_errno;
}

void OnNotedSignal(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGWINCH) state.resized = 1;
  if (signal_number == SIGCONT) {
    state.continued = 1;
    state.continues = state.continues + 1;
  }
  Wake();
  errno = saved_errno;
}

sigset_t WritingSignals() {
  sigset_t set = EndingSignals();
  for (const NamedRole& named : kRoles) {
    if (named.role == Role::kNoted) AddSignal(set, named.signal_number);
  }
  return set;
}

void Install(int signal_number) {
  switch (RoleOf(signal_number)) {
    case Role::kEnding:
      return InstallHandler(signal_number, OnEndingSignal, 0);
    case Role::kCrash:
      return InstallHandler(signal_number, OnEndingSignal,
                            SA_RESETHAND | SA_NODEFER);
    case Role::kNoted:
      return InstallHandler(signal_number, OnNotedSignal, SA_RESTART);
    case Role::kIgnored:
      return InstallHandler(signal_number, SIG_IGN, 0);
    case Role::kStop:
      return InstallHandler(signal_number, OnStop, SA_RESTART);
    case Role::kBackgroundStop:
      return InstallHandler(signal_number, OnBackgroundStop, SA_RESTART);
    case Role::kLeft:
      return;
  }
}

}  // namespace

TerminalSignals::TerminalSignals(int wake_fd) {
  state.wake_fd = wake_fd;
  previous_count = 0;
  // In order of number: the library sets kLibraryModel before the numbers
  // it refuses.
  for (int signal_number = 1;
       signal_number <= LastSignal() && signal_number < kMostSignals;
       ++signal_number) {
    Install(signal_number);
  }
}

TerminalSignals::~TerminalSignals() {
  TerminalSignalBlock block;
  while (previous_count > 0) {
    PutBackSignalAction(previous_actions[--previous_count]);
  }
  state.wake_fd = -1;
}

bool WaitForForeground(int fd) {
  for (;;) {
    const pid_t foreground = tcgetpgrp(fd);
    if (foreground < 0 || foreground == getpgrp()) return true;
    const sig_atomic_t continues = state.continues;
    // The whole job stops, as the terminal itself would stop it.
    kill(0, SIGTTOU);
    // Not stopped: no shell can continue this process group.
    if (state.continues == continues) return false;
  }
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
  ChangeSignalMask(SIG_BLOCK, &set, &previous_);
}

TerminalSignalBlock::~TerminalSignalBlock() {
  ChangeSignalMask(SIG_SETMASK, &previous_, nullptr);
}

int TerminalSignalBlock::WaitLettingSignalsIn(pollfd* fds, nfds_t count) {
  return ppoll(fds, count, nullptr, &previous_);
}

}  // namespace quirnaldo
