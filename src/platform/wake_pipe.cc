/*
 * Owns a pipe whose two ends never block, so a write to a full pipe fails at once.
 */
#include "platform/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include "console/fatal_error.h"

namespace quirnaldo {

namespace {
constexpr ErrorSite kPipeSite{"TERMINAL", 0x2000, 0x0010};
}  // namespace

WakePipe::WakePipe() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw FatalError("Device I/O error", kPipeSite);
  }
  read_fd_ = fds[0];
  write_fd_ = fds[1];
}

WakePipe::~WakePipe() {
  close(read_fd_);
  close(write_fd_);
}

void WakePipe::Drain() {
  char bytes[64];
  // An empty pipe makes read fail instead of waiting, which ends the loop.
  while (read(read_fd_, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace quirnaldo
