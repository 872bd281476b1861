#include "platform/terminal_key_source.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/fatal_error.h"
#include "platform/terminal_signals.h"

namespace quirnaldo {

namespace {

constexpr ErrorSite kPollSite{"KEYBOARD", 0x2100, 0x0020};
constexpr size_t kReadSize = 4096;
// How often a program left in the background looks whether it has the
// terminal again: `fg` of a job that was already continued sends no signal.
constexpr int kBackgroundCheckMs = 250;

}  // namespace

TerminalKeySource::TerminalKeySource(Terminal& terminal,
                                     const TextScreen& screen,
                                     Renderer& renderer, WakePipe& wake,
                                     CellSize cell)
    : terminal_(terminal),
      screen_(screen),
      renderer_(renderer),
      wake_(wake),
      cell_(cell) {}

TerminalGeometry TerminalKeySource::Geometry() const {
  TerminalGeometry geometry = terminal_.Size();
  if (geometry.cell_width <= 0 || geometry.cell_height <= 0) {
    geometry.cell_width = cell_.width;
    geometry.cell_height = cell_.height;
  }
  return geometry;
}

// A signal's flag is set before its byte reaches the wake pipe, and the
// pipe is emptied only in ReadInput: so the flags are taken after every
// read and before every wait, and a resize that lands between the two
// still finds a byte in the pipe that ends the wait.
void TerminalKeySource::Fetch(std::deque<Key>& keys, bool wait) {
  if (closed_) throw InputClosed();
  const size_t had = keys.size();
  int timeout_ms = 0;
  for (;;) {
    TakeSignals();
    Show();
    ReadInput(keys, timeout_ms);
    if (!wait || keys.size() != had) return;
    timeout_ms = WaitTimeout();
  }
}

void TerminalKeySource::Show() {
  if (!terminal_.active()) return;
  const std::string frame = renderer_.Frame(screen_);
  if (!frame.empty() && !terminal_.Write(frame)) {
    closed_ = true;
    throw InputClosed();
  }
}

void TerminalKeySource::TakeSignals() {
  const NotedSignals noted = TakeNotedSignals();
  const bool back =
      (noted.continued || !terminal_.active()) && terminal_.Resume();
  if (back) renderer_.Invalidate();
  if (noted.resized || back) renderer_.SetGeometry(Geometry());
}

// An unfinished sequence waits only until the Esc timeout has passed; a
// program in the background wakes now and then to look for the terminal.
int TerminalKeySource::WaitTimeout() const {
  const int background = terminal_.active() ? -1 : kBackgroundCheckMs;
  const auto left = decoder_.TimeLeft();
  if (!left) return background;
  const int escape = static_cast<int>(left->count());
  return background < 0 ? escape : std::min(escape, background);
}

void TerminalKeySource::ReadInput(std::deque<Key>& keys, int timeout_ms) {
  const size_t had = keys.size();
  // A terminal program stopped in the background must not read from it.
  const bool may_read = terminal_.active() || !terminal_.input_is_terminal();
  pollfd fds[2] = {{may_read ? terminal_.input_fd() : -1, POLLIN, 0},
                   {wake_.read_fd(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeout_ms);
  if (ready < 0) {
    if (errno == EINTR) return;
    throw FatalError("Device I/O error", kPollSite);
  }
  if (fds[1].revents != 0) wake_.Drain();
  if (fds[0].revents & POLLNVAL) return Close(keys, had);
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char bytes[kReadSize];
    const ssize_t got = read(terminal_.input_fd(), bytes, sizeof bytes);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // End of input, or a terminal that has hung up (EIO).
    if (got <= 0) return Close(keys, had);
    decoder_.Feed(std::string_view(bytes, static_cast<size_t>(got)), keys);
  }
  decoder_.FlushIfDue(keys);
  // Keys typed blind, while the terminal is too small to show the screen,
  // must not act: a "2" would open a list, an "8" would quit.
  if (renderer_.showing_too_small()) keys.resize(had);
}

// Keys decoded before the end are still given; the next fetch ends.
void TerminalKeySource::Close(std::deque<Key>& keys, size_t had) {
  decoder_.Flush(keys);
  closed_ = true;
  if (keys.size() == had) throw InputClosed();
}

}  // namespace quirnaldo
