#include "platform/signal_numbers.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace quirnaldo {

namespace {

// Where the kernel's structures are known: elsewhere only the numbers the
// C library gives are handled.
#if defined(__linux__) && (defined(__x86_64__) || defined(__i386__) || \
                           defined(__aarch64__) || defined(__arm__))
constexpr bool kKernelCalls = true;
#else
constexpr bool kKernelCalls = false;
#endif

// The kernel's signal sets are 64 bits, the first of the C library's.
constexpr long kKernelSetBytes = 8;
constexpr int kBitsPerWord = sizeof(unsigned long) * CHAR_BIT;
// The kernel's flag for a handler that returns through `restorer`, the
// same on x86 and ARM.
constexpr unsigned long kRestorerFlag = 0x04000000;

bool KernelAction(int signal_number, const KernelSignalAction* action,
                  KernelSignalAction* previous) {
  if constexpr (!kKernelCalls) return false;
  return syscall(SYS_rt_sigaction, signal_number, action, previous,
                 kKernelSetBytes) == 0;
}

unsigned long long KernelMask(const sigset_t& set) {
  unsigned long long mask = 0;
  std::memcpy(&mask, &set, sizeof mask);
  return mask;
}

}  // namespace

int LastSignal() { return SIGRTMAX; }

void AddSignal(sigset_t& set, int signal_number) {
  if (sigaddset(&set, signal_number) == 0) return;
  if (signal_number < 1 || signal_number > LastSignal()) return;
  unsigned long words[sizeof(sigset_t) / sizeof(unsigned long)];
  std::memcpy(words, &set, sizeof words);
  const int bit = signal_number - 1;
  words[bit / kBitsPerWord] |= 1UL << (bit % kBitsPerWord);
  std::memcpy(&set, words, sizeof words);
}

void ChangeSignalMask(int how, const sigset_t* set, sigset_t* previous) {
  if (previous != nullptr) sigemptyset(previous);
  if constexpr (kKernelCalls) {
    syscall(SYS_rt_sigprocmask, how, set, previous, kKernelSetBytes);
  } else {
    sigprocmask(how, set, previous);
  }
}

bool SetSignalAction(int signal_number, void (*handler)(int),
                     const sigset_t& mask, int flags, int model) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = mask;
  action.sa_flags = flags;
  if (sigaction(signal_number, &action, nullptr) == 0) return true;
  // Refused by the library: the kernel's own call, with the library's way
  // back from a handler.
  KernelSignalAction library;
  if (!KernelAction(model, nullptr, &library)) return false;
  KernelSignalAction kernel;
  kernel.handler = handler;
  kernel.flags =
      static_cast<unsigned long>(flags) | (library.flags & kRestorerFlag);
  kernel.restorer = library.restorer;
  kernel.mask = KernelMask(mask);
  return KernelAction(signal_number, &kernel, nullptr);
}

SavedSignalAction SaveSignalAction(int signal_number) {
  SavedSignalAction saved;
  saved.signal_number = signal_number;
  saved.saved = KernelAction(signal_number, nullptr, &saved.action);
  return saved;
}

void PutBackSignalAction(const SavedSignalAction& saved) {
  if (saved.saved) KernelAction(saved.signal_number, &saved.action, nullptr);
}

bool HasSignalHandler(int signal_number) {
  KernelSignalAction action;
  if (!KernelAction(signal_number, nullptr, &action)) return false;
  return action.handler != SIG_DFL && action.handler != SIG_IGN;
}

void SignalSelf(int signal_number) {
  syscall(SYS_tgkill, getpid(), syscall(SYS_gettid), signal_number);
}

}  // namespace quirnaldo
