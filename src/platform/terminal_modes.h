// The terminal modes the program runs in and the way back to the user's.
// RestoreTerminal is async-signal-safe, so the signal handlers use it too.
#ifndef QUIRNALDO_PLATFORM_TERMINAL_MODES_H_
#define QUIRNALDO_PLATFORM_TERMINAL_MODES_H_

#include <termios.h>

#include <string_view>

namespace quirnaldo {

// The alternate screen, no autowrap (the bottom-right cell must not
// scroll), no cursor until the program shows one.
inline constexpr std::string_view kEnterSequence =
    "\x1b[?1049h\x1b[?7l\x1b[?25l";
// Colours back to normal, the screen cleared and the cursor home (so that a
// terminal without an alternate screen, such as GNU screen by default, is
// left clean for the prompt), cursor and autowrap back to normal, and off
// the alternate screen. The cursor's shape goes back before it, where it is
// known (SetCursorShapeToRestore).
inline constexpr std::string_view kLeaveSequence =
    "\x1b[0m\x1b[2J\x1b[H\x1b[?25h\x1b[?7h\x1b[?1049l";

// The DECSCUSR shape (0-6) the terminal had when the program started, sent
// back on every way out; -1, as at start, leaves the shape alone, as a
// terminal that did not say must not be given a guess (its "default", 0, is
// a blinking block in xterm whatever the user had).
void SetCursorShapeToRestore(int shape);

// `user` with every key delivered as it is typed: no signal keys (Ctrl+C,
// Ctrl+Z, Ctrl+\), no flow control (Ctrl+S, Ctrl+Q), no CR/NL translation,
// no line editing, no echo, no output processing.
termios RawMode(const termios& user);

// Writes all of `bytes`, waiting for the terminal when it is slow.
// Async-signal-safe. False when the terminal refused them.
bool WriteAll(int fd, std::string_view bytes);

// Puts the terminal on `fd` back as the user had it: kLeaveSequence, the
// saved modes, and keys typed but not read dropped so that they do not
// reach the shell. A terminal that has hung up or that another job has (the
// program is in the background) is left alone, and one that
// takes no output for a while gets none. `interrupted`: a signal came in the
// middle of a frame, which is dropped if the terminal takes nothing, and a
// cut escape sequence is ended first. Async-signal-safe.
void RestoreTerminal(int fd, const termios& user, bool interrupted = false);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINAL_MODES_H_
