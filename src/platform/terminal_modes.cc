#include "platform/terminal_modes.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace quirnaldo {

namespace {

// How long a restore waits for a terminal that takes no output, before and
// after dropping what the program had sent that it has not taken yet.
constexpr int kRestoreWriteWaitMs = 200;
constexpr int kRestoreAfterFlushWaitMs = 50;
// CAN ends an escape sequence that a signal cut in half.
constexpr std::string_view kCancelSequence = "\x18";
constexpr int kLastCursorShape = 6;

// Read by the signal handlers' restore.
std::atomic<int> cursor_shape_to_restore{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// DECSCUSR for the shape to restore, if any, built without allocating.
void WriteCursorShape(int fd) {
  const int shape = cursor_shape_to_restore.load();
  if (shape < 0 || shape > kLastCursorShape) return;
  const char sequence[] = {'\x1b', '[', static_cast<char>('0' + shape), ' ',
                           'q'};
  WriteAll(fd, std::string_view(sequence, sizeof sequence));
}

bool WaitWritable(int fd, int timeout_ms) {
  pollfd out{fd, POLLOUT, 0};
  int ready;
  do {
    ready = poll(&out, 1, timeout_ms);
  } while (ready < 0 && errno == EINTR);
  return ready == 1 && (out.revents & POLLOUT) != 0;
}

// A terminal that another job has now (the program was put in the
// background) is that job's to set: the program leaves it alone.
bool OursToSet(int fd) {
  const pid_t foreground = tcgetpgrp(fd);
  return foreground < 0 || foreground == getpgrp();
}

}  // namespace

void SetCursorShapeToRestore(int shape) {
  cursor_shape_to_restore.store(shape);
}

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

void RestoreTerminal(int fd, const termios& user, bool interrupted) {
  const int saved_errno = errno;
  termios current;
  if (tcgetattr(fd, &current) == 0 && OursToSet(fd)) {
    bool writable = WaitWritable(fd, kRestoreWriteWaitMs);
    if (!writable && interrupted) {
      // A terminal that stopped reading: the rest of the frame is dropped,
      // so that the way back at least is queued for when it reads again.
      tcflush(fd, TCOFLUSH);
      writable = WaitWritable(fd, kRestoreAfterFlushWaitMs);
    }
    if (writable) {
      if (interrupted) WriteAll(fd, kCancelSequence);
      WriteCursorShape(fd);
      WriteAll(fd, kLeaveSequence);
    }
    tcsetattr(fd, TCSANOW, &user);
    tcflush(fd, TCIFLUSH);
  }
  errno = saved_errno;
}

}  // namespace quirnaldo
