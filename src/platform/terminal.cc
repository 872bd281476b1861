#include "platform/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "console/fatal_error.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_signals.h"

namespace quirnaldo {

namespace {
constexpr ErrorSite kModesSite{"TERMINAL", 0x2000, 0x0040};
}  // namespace

Terminal::Terminal(int input_fd, int output_fd)
    : input_fd_(input_fd),
      output_fd_(output_fd),
      input_is_terminal_(isatty(input_fd) == 1) {}

Terminal::~Terminal() { Leave(); }

void Terminal::Enter() {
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
  return WriteAll(output_fd_, kEnterSequence);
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
  if (!active()) return true;
  return WriteAll(output_fd_, bytes);
}

}  // namespace quirnaldo
