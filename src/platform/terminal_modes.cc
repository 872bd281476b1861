#include "platform/terminal_modes.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace quirnaldo {

namespace {

// How long a restore waits for a terminal that takes no output.
constexpr int kRestoreWriteWaitMs = 200;

bool WaitWritable(int fd, int timeout_ms) {
  pollfd out{fd, POLLOUT, 0};
  int ready;
  do {
    ready = poll(&out, 1, timeout_ms);
  } while (ready < 0 && errno == EINTR);
  return ready == 1 && (out.revents & POLLOUT) != 0;
}

}  // namespace

termios RawMode(const termios& user) {
  termios raw = user;
  raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                   IXON | IXOFF | IXANY);
  raw.c_oflag &= ~OPOST;
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitWritable(fd, -1)) return false;
    } else {
      return false;
    }
  }
  return true;
}

void RestoreTerminal(int fd, const termios& user) {
  const int saved_errno = errno;
  termios current;
  if (tcgetattr(fd, &current) == 0) {
    if (WaitWritable(fd, kRestoreWriteWaitMs)) WriteAll(fd, kLeaveSequence);
    tcsetattr(fd, TCSANOW, &user);
    tcflush(fd, TCIFLUSH);
  }
  errno = saved_errno;
}

}  // namespace quirnaldo
