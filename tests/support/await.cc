/*
 * Takes one look at the kernel's view of a descriptor or a process. Neither function waits, so a
 * test has to repeat the call until the answer suits it.
 */
#include "support/await.h"

#include <sys/ioctl.h>

#include <fstream>
#include <string>

namespace quirnaldo::testing {

int UnreadBytes(int fd) {
  int count = 0;
  // -1 keeps a failed query apart from 0, an empty queue.
  return ioctl(fd, FIONREAD, &count) == 0 ? count : -1;
}

bool SleepsInSystemCall(pid_t pid, long number) {
  const std::string process = "/proc/" + std::to_string(pid);
  // The state is the first field behind the command's closing bracket.
  std::ifstream stat_file(process + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(stat_file)),
                         std::istreambuf_iterator<char>());
  // The command may itself contain brackets: in "12 (a) b) S 1" only the last one is followed by
  // the state.
  const size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= stat.size() ||
      stat[name_end + 2] != 'S') {
    return false;
  }
  std::ifstream syscall_file(process + "/syscall");
  long current = -1;
  // A running process has the word "running" here instead of a number, so the extraction fails and
  // the answer is false.
  return static_cast<bool>(syscall_file >> current) && current == number;
}

}  // namespace quirnaldo::testing
