#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace quirnaldo {

namespace {

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

}  // namespace

std::optional<std::string> CheckStandardDescriptors() {
  if (!IsOpen(STDERR_FILENO)) {
    // open() gives the lowest free descriptor: 2 when 0 and 1 are taken.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0 && null != STDERR_FILENO) close(null);
  }
  if (!IsOpen(STDIN_FILENO)) {
    return "standard input is closed: the keys are read from it";
  }
  if (!IsOpen(STDOUT_FILENO)) {
    return "standard output is closed: the screen is shown on it";
  }
  return std::nullopt;
}

}  // namespace quirnaldo
