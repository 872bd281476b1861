// The terminal the program runs in: raw mode and the alternate screen while
// the program shows itself, the user's modes and screen back on every way
// out, its size, and frames written whole.
#ifndef QUIRNALDO_PLATFORM_TERMINAL_H_
#define QUIRNALDO_PLATFORM_TERMINAL_H_

#include <termios.h>

#include <string_view>

#include "platform/terminal_signals.h"
#include "vt/terminal_geometry.h"

namespace quirnaldo {

class Terminal {
 public:
  // `output_fd` must be a terminal; `input_fd` is where keys come from, a
  // terminal or not.
  Terminal(int input_fd, int output_fd);
  // Leaves, if that has not happened yet.
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Saves the user's modes, then raw mode and the alternate screen. From
  // here on a signal that ends or stops the program restores the terminal.
  void Enter();
  // Back to the user's modes and screen, pending keys dropped. Does nothing
  // when the terminal is not set up.
  void Leave();
  // After the program was stopped and continued, or the terminal was
  // meddled with: raw mode and the alternate screen again, when the program
  // is in the foreground. True when it is set up now.
  bool Resume();
  // Set up, neither left nor suspended.
  bool active() const;

  bool input_is_terminal() const { return input_is_terminal_; }
  int input_fd() const { return input_fd_; }

  // Columns and rows, and the cell size in pixels when the terminal tells
  // it (0 otherwise).
  TerminalGeometry Size() const;

  // Writes all of `bytes`, each piece with the terminal signals held off.
  // A terminal that takes nothing for a while is waited for with the
  // signals let in, so that one that ends the program does so at once.
  // Nothing is written while the terminal is not set up. False when the
  // terminal is gone.
  bool Write(std::string_view bytes);

 private:
  bool WriteWaiting(TerminalSignalBlock& block, std::string_view bytes);

  int input_fd_;
  int output_fd_;
  int writer_fd_;  // the terminal again, not blocking; -1 if it cannot be
  bool input_is_terminal_;
  bool entered_ = false;
  termios user_{};
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINAL_H_
