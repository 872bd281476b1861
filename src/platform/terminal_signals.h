// The signals around the terminal, by number. Every signal whose default
// ends the program (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM,
// SIGSTKFLT, every real-time signal from 32 on, ...) and the crashes
// (SIGSEGV, SIGABRT, SIGXCPU, ...) restore the terminal, then end the
// program by the same signal; SIGPIPE is ignored. SIGTSTP restores it and
// stops; SIGTTIN and SIGTTOU (the program touched the terminal from the
// background) stop without touching it; SIGCONT and SIGWINCH are noted and
// wake the key wait through a pipe, so that the terminal is set up again
// and redrawn. Every handler does only async-signal-safe work.
#ifndef QUIRNALDO_PLATFORM_TERMINAL_SIGNALS_H_
#define QUIRNALDO_PLATFORM_TERMINAL_SIGNALS_H_

#include <poll.h>
#include <signal.h>
#include <termios.h>

namespace quirnaldo {

// The handlers, set for as long as this lives; each noted signal writes a
// byte to `wake_fd`, which must outlive it.
class TerminalSignals {
 public:
  explicit TerminalSignals(int wake_fd);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;
};

// Until the program's process group has the terminal on `fd`, stops the
// job as the terminal would (SIGTTOU, which a shell reports as stopped for
// the terminal), touching nothing on it; `fg` goes on. False when it cannot
// be stopped, in a process group that no shell can continue. Needs the
// handlers of TerminalSignals, which count the continues.
bool WaitForForeground(int fd);

// From now on a signal that ends or stops the program restores the terminal
// on `fd` to `user` first.
void ArmTerminalRestore(int fd, const termios& user);
// The terminal is restored (or was never set up): signals leave it alone.
void DisarmTerminalRestore();
// True while a signal would restore the terminal: set up, not suspended.
bool TerminalRestoreArmed();

struct NotedSignals {
  bool resized = false;
  bool continued = false;
};
// What happened since the last call.
NotedSignals TakeNotedSignals();

// Blocks the signals whose handlers write to the terminal for as long as it
// lives, so that no escape sequence is cut in half.
class TerminalSignalBlock {
 public:
  TerminalSignalBlock();
  ~TerminalSignalBlock();
  TerminalSignalBlock(const TerminalSignalBlock&) = delete;
  TerminalSignalBlock& operator=(const TerminalSignalBlock&) = delete;

  // poll(2) on `fds` with no time-out, the signals let in for as long as
  // it waits and held off again after (ppoll: none slips in between). -1
  // with EINTR when a signal came.
  int WaitLettingSignalsIn(pollfd* fds, nfds_t count);

 private:
  sigset_t previous_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINAL_SIGNALS_H_
