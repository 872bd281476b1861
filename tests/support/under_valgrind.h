// Whether the tests run under valgrind, which keeps some signals for
// itself and does not stop a process by a job-control signal.
#ifndef QUIRNALDO_TESTS_SUPPORT_UNDER_VALGRIND_H_
#define QUIRNALDO_TESTS_SUPPORT_UNDER_VALGRIND_H_

#include <cstdlib>
#include <cstring>

namespace quirnaldo::testing {

inline bool UnderValgrind() {
  const char* preload = std::getenv("LD_PRELOAD");
  return preload != nullptr && std::strstr(preload, "vgpreload") != nullptr;
}

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_UNDER_VALGRIND_H_
