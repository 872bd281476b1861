// Waiting for what a test checks, never for a fixed time: a condition is
// looked at again and again until it holds, within a limit far beyond what
// any machine needs, so a loaded one only makes the test slower.
#ifndef QUIRNALDO_TESTS_SUPPORT_AWAIT_H_
#define QUIRNALDO_TESTS_SUPPORT_AWAIT_H_

#include <sys/types.h>

#include <chrono>
#include <thread>

namespace quirnaldo::testing {

inline constexpr std::chrono::milliseconds kAwaitLimit{10000};

// True once `done()` holds; false when `limit` passed first.
template <typename Done>
bool Await(Done done, std::chrono::milliseconds limit = kAwaitLimit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The bytes waiting to be read on `fd`, a terminal or a pipe.
int UnreadBytes(int fd);

// True while process `pid` sleeps inside the system call `number`
// (SYS_ppoll, say), as /proc tells.
bool SleepsInSystemCall(pid_t pid, long number);

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_AWAIT_H_
