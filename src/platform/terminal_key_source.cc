#include "platform/terminal_key_source.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/fatal_error.h"
#include "platform/terminal_signals.h"

namespace quirnaldo {

namespace {

constexpr ErrorSite kPollSite{"KEYBOARD", 0x2100, 0x0020};
constexpr size_t kReadSize = 4096;
// How often a program left in the background looks whether it has the
// terminal again: `fg` of a job that was already continued sends no signal.
constexpr std::chrono::milliseconds kBackgroundCheck{250};

}  // namespace

TerminalKeySource::TerminalKeySource(Terminal& terminal,
                                     const TextScreen& screen,
                                     Renderer& renderer, WakePipe& wake,
                                     CellSize cell)
    : terminal_(terminal),
      screen_(screen),
      renderer_(renderer),
      wake_(wake),
      cell_(cell),
      loop_(*this) {}

TerminalGeometry TerminalKeySource::Geometry() const {
  TerminalGeometry geometry = terminal_.Size();
  if (geometry.cell_width <= 0 || geometry.cell_height <= 0) {
    geometry.cell_width = cell_.width;
    geometry.cell_height = cell_.height;
  }
  return geometry;
}

// A signal's flag is set before its byte reaches the wake pipe, and the
// pipe is emptied only in Read: the loop takes the flags after every read
// and before every wait, so a resize that lands between the two still
// finds a byte in the pipe that ends the wait.
void TerminalKeySource::Show() {
  if (!terminal_.active()) return;
  const std::string frame = renderer_.Frame(screen_);
  if (!frame.empty() && !terminal_.Write(frame)) {
    gone_ = true;
    throw InputClosed();
  }
}

void TerminalKeySource::TakeChanges() {
  const NotedSignals noted = TakeNotedSignals();
  const bool back =
      (noted.continued || !terminal_.active()) && terminal_.Resume();
  if (back) renderer_.Invalidate();
  if (noted.resized || back) renderer_.SetGeometry(Geometry());
}

std::chrono::milliseconds TerminalKeySource::LongestWait() const {
  return terminal_.active() ? kNoTimeLimit : kBackgroundCheck;
}

bool TerminalKeySource::Read(std::chrono::milliseconds timeout,
                             std::string& bytes) {
  // A terminal program stopped in the background must not read from it.
  const bool may_read = terminal_.active() || !terminal_.input_is_terminal();
  pollfd fds[2] = {{may_read ? terminal_.input_fd() : -1, POLLIN, 0},
                   {wake_.read_fd(), POLLIN, 0}};
  const int ready = poll(fds, 2, static_cast<int>(timeout.count()));
  if (ready < 0) {
    if (errno == EINTR) return true;
    throw FatalError("Device I/O error", kPollSite);
  }
  if (fds[1].revents != 0) wake_.Drain();
  if (fds[0].revents & POLLNVAL) return false;
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char read_bytes[kReadSize];
    const ssize_t got = read(terminal_.input_fd(), read_bytes, kReadSize);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    // End of input, or a terminal that has hung up (EIO).
    if (got <= 0) return false;
    bytes.append(read_bytes, static_cast<size_t>(got));
  }
  return true;
}

}  // namespace quirnaldo
