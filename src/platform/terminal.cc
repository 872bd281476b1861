#include "platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "console/fatal_error.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_signals.h"

namespace quirnaldo {

namespace {
constexpr ErrorSite kModesSite{"TERMINAL", 0x2000, 0x0040};
constexpr const char* kNoForeground =
    "started in the background where no shell can bring it to the "
    "foreground";

// The terminal on `fd` opened again, for writing without blocking: a file
// of its own, so that the flag does not reach the shell that shares `fd`.
// -1 when it cannot be.
int OpenNonBlockingWriter(int fd) {
  char name[256];
  if (ttyname_r(fd, name, sizeof name) != 0) return -1;
  const int writer = open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (writer < 0) return -1;
  struct stat ours {
  }, theirs{};
  if (fstat(writer, &ours) != 0 || fstat(fd, &theirs) != 0 ||
      ours.st_rdev != theirs.st_rdev) {
    close(writer);
    return -1;
  }
  return writer;
}

}  // namespace

Terminal::Terminal(int input_fd, int output_fd)
    : input_fd_(input_fd),
      output_fd_(output_fd),
      writer_fd_(OpenNonBlockingWriter(output_fd)),
      input_is_terminal_(isatty(input_fd) == 1) {}

Terminal::~Terminal() {
  Leave();
  if (writer_fd_ >= 0) close(writer_fd_);
}

void Terminal::Enter() {
  // Started in the background (`quirnaldo &`): nothing is asked of the
  // terminal or sent to it before the job is brought to the foreground.
  if (!WaitForForeground(output_fd_)) throw std::runtime_error(kNoForeground);
  if (tcgetattr(output_fd_, &user_) != 0) {
    throw FatalError("Device I/O error", kModesSite);
  }
  entered_ = true;
  ArmTerminalRestore(output_fd_, user_);
  if (!Resume()) throw FatalError("Device I/O error", kModesSite);
}

bool Terminal::Resume() {
  if (!entered_) return false;
  // A program in the background would be stopped by its first change to the
  // terminal; it waits for the next continue instead.
  const pid_t foreground = tcgetpgrp(output_fd_);
  if (foreground >= 0 && foreground != getpgrp()) return false;
  TerminalSignalBlock block;
  const termios raw = RawMode(user_);
  if (tcsetattr(output_fd_, TCSANOW, &raw) != 0) return false;
  ArmTerminalRestore(output_fd_, user_);
  return WriteWaiting(block, kEnterSequence);
}

void Terminal::Leave() {
  TerminalSignalBlock block;
  if (TerminalRestoreArmed()) {
    DisarmTerminalRestore();
    RestoreTerminal(output_fd_, user_);
  }
  entered_ = false;
}

bool Terminal::active() const { return entered_ && TerminalRestoreArmed(); }

TerminalGeometry Terminal::Size() const {
  TerminalGeometry geometry;
  winsize size{};
  if (ioctl(output_fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
      size.ws_row > 0) {
    geometry.columns = size.ws_col;
    geometry.rows = size.ws_row;
    geometry.cell_width = size.ws_xpixel / size.ws_col;
    geometry.cell_height = size.ws_ypixel / size.ws_row;
  } else {
    geometry.cell_width = 0;
    geometry.cell_height = 0;
  }
  return geometry;
}

bool Terminal::Write(std::string_view bytes) {
  TerminalSignalBlock block;
  return WriteWaiting(block, bytes);
}

// Each write is whole with the signals held off; while the terminal takes
// nothing the program waits with them let in, so that an ending signal
// ends it at once whatever the terminal does. Without a writer of its own
// the writes block.
bool Terminal::WriteWaiting(TerminalSignalBlock& block,
                            std::string_view bytes) {
  const int fd = writer_fd_ >= 0 ? writer_fd_ : output_fd_;
  while (!bytes.empty()) {
    // Stopped and continued meanwhile: the rest of the frame is stale.
    if (!active()) return true;
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd out{fd, POLLOUT, 0};
      if (block.WaitLettingSignalsIn(&out, 1) < 0 && errno != EINTR) {
        return false;
      }
      if (out.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
    } else if (!(written < 0 && errno == EINTR)) {
      return false;
    }
  }
  return true;
}

}  // namespace quirnaldo
