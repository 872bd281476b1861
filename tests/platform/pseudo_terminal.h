// A pseudo-terminal for tests of the terminal layer: the program's side
// (`slave`) behaves as a real terminal, the test's side (`master`) sees what
// was written and types keys.
#ifndef QUIRNALDO_TESTS_PLATFORM_PSEUDO_TERMINAL_H_
#define QUIRNALDO_TESTS_PLATFORM_PSEUDO_TERMINAL_H_

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/await.h"

namespace quirnaldo::testing {

class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
      throw std::runtime_error("no pseudo-terminal");
    }
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    if (slave_ < 0) throw std::runtime_error("no pseudo-terminal slave");
    SetSize(80, 25);
  }
  ~PseudoTerminal() {
    CloseMaster();
    if (slave_ >= 0) close(slave_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  int master() const { return master_; }
  int slave() const { return slave_; }

  void SetSize(int columns, int rows, int x_pixels = 0, int y_pixels = 0) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_xpixel = static_cast<unsigned short>(x_pixels);
    size.ws_ypixel = static_cast<unsigned short>(y_pixels);
    ioctl(master_, TIOCSWINSZ, &size);
  }

  // Keys typed on the terminal.
  void Type(std::string_view bytes) {
    if (write(master_, bytes.data(), bytes.size()) !=
        static_cast<ssize_t>(bytes.size())) {
      throw std::runtime_error("typing failed");
    }
  }

  // Waits until the program's side holds `count` typed bytes it has not
  // read: the terminal hands them over in the background.
  void AwaitTyped(int count) {
    if (!Await([&] { return UnreadBytes(slave_) >= count; })) {
      throw std::runtime_error("typed bytes never arrived");
    }
  }

  // What the program wrote, read until it holds `wanted` (or kAwaitLimit
  // passed: the test's check then fails on what came).
  std::string OutputUntil(std::string_view wanted) {
    std::string output;
    const auto end = std::chrono::steady_clock::now() + kAwaitLimit;
    while (output.find(wanted) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      pollfd in{master_, POLLIN, 0};
      if (left.count() <= 0) break;
      const int ready = poll(&in, 1, static_cast<int>(left.count()));
      // A signal the test sends itself may land on this thread.
      if (ready < 0 && errno == EINTR) continue;
      if (ready != 1) break;
      char bytes[4096];
      const ssize_t got = read(master_, bytes, sizeof bytes);
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (got <= 0) break;
      output.append(bytes, static_cast<size_t>(got));
    }
    return output;
  }

  // Everything the program wrote, waiting until nothing more comes for
  // `quiet`.
  std::string Output(
      std::chrono::milliseconds quiet = std::chrono::milliseconds(50)) {
    std::string output;
    pollfd in{master_, POLLIN, 0};
    while (poll(&in, 1, static_cast<int>(quiet.count())) == 1) {
      char bytes[4096];
      const ssize_t got = read(master_, bytes, sizeof bytes);
      if (got <= 0) break;
      output.append(bytes, static_cast<size_t>(got));
    }
    return output;
  }

  // Fills the terminal's output with `filler` until it takes no more, as a
  // terminal that stopped reading (a frozen ssh session, a paused pane)
  // does: the program's next write waits.
  void FillOutput(char filler = 'x') {
    const int writer = open(ptsname(master_), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (writer < 0) throw std::runtime_error("no second writer");
    // The terminal moves what it holds on in the background: full is when
    // not one byte more goes in for a while.
    const std::string bytes(4096, filler);
    size_t size = bytes.size();
    for (int refused = 0; refused < 20;) {
      if (write(writer, bytes.data(), size) > 0) {
        refused = 0;
      } else if (size > 1) {
        size /= 2;
      } else {
        ++refused;
        usleep(5000);
      }
    }
    close(writer);
  }

  // Hangs up: the terminal's window goes away.
  void CloseMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_PLATFORM_PSEUDO_TERMINAL_H_
