// The signals around the terminal. Termination signals sent from outside
// (SIGTERM, SIGINT, SIGHUP, SIGQUIT) and crashes (SIGSEGV, SIGABRT, ...)
// restore the terminal, then end the program by the same signal. SIGTSTP
// restores it and stops; SIGCONT and SIGWINCH are noted and wake the key
// wait through a pipe, so that the terminal is set up again and redrawn.
#ifndef QUIRNALDO_PLATFORM_TERMINAL_SIGNALS_H_
#define QUIRNALDO_PLATFORM_TERMINAL_SIGNALS_H_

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

 private:
  sigset_t previous_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINAL_SIGNALS_H_
