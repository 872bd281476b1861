// Signals by number, every one the kernel has. The C library keeps 32 and
// 33 for its threads and refuses them to sigaction, sigaddset and
// sigprocmask, yet the kernel ends a program by them as by any real-time
// signal: so these go straight to the kernel where the library refuses.
// Every function here is async-signal-safe.
#ifndef QUIRNALDO_PLATFORM_SIGNAL_NUMBERS_H_
#define QUIRNALDO_PLATFORM_SIGNAL_NUMBERS_H_

#include <signal.h>

namespace quirnaldo {

// The kernel's last signal (the C library's SIGRTMAX is the same number).
int LastSignal();

// Adds `signal_number` to `set`, a number the C library refuses too.
void AddSignal(sigset_t& set, int signal_number);

// sigprocmask(2) for every number in the sets, the C library's own too.
void ChangeSignalMask(int how, const sigset_t* set, sigset_t* previous);

// Sets `handler` (or SIG_DFL, SIG_IGN) for `signal_number`, with `mask`
// held off while it runs. A number the C library refuses is set through
// the kernel, with the library's own return from a handler (that of
// `model`, a signal whose handler the library set). False when neither
// takes it.
bool SetSignalAction(int signal_number, void (*handler)(int),
                     const sigset_t& mask, int flags, int model);

// The action of a signal as the kernel holds it (laid out as Linux has it
// on x86 and ARM), to be put back whole.
struct KernelSignalAction {
  void (*handler)(int) = nullptr;
  unsigned long flags = 0;
  void (*restorer)() = nullptr;
  unsigned long long mask = 0;
};
struct SavedSignalAction {
  int signal_number = 0;
  bool saved = false;
  KernelSignalAction action;
};
SavedSignalAction SaveSignalAction(int signal_number);
void PutBackSignalAction(const SavedSignalAction& saved);

// Whether the kernel has a handler of the program's for `signal_number`.
bool HasSignalHandler(int signal_number);

// Sends `signal_number` to this thread, a number the C library refuses
// too.
void SignalSelf(int signal_number);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_SIGNAL_NUMBERS_H_
