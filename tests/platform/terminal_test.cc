/*
 * Checks how a Terminal takes over a tty and gives it back: raw modes and the alternate screen on
 * Enter, the user's modes and kLeaveSequence on Leave or destruction. Most tests run on a
 * pseudo-terminal, whose slave side serves the Terminal as input and output while the test types
 * and reads at the other end. Output() hands over what has been written so far, so a call right
 * after Enter discards the set-up bytes and lets the next one be compared exactly. The mode tests
 * at the top need no tty: they feed a screen model or a hand-built termios.
 */
#include "platform/terminal.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "platform/pseudo_terminal.h"
#include "platform/terminal_modes.h"
#include "vt/terminal_model.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::PseudoTerminal;

// A failure is only recorded, since ASSERT cannot be used in a function that returns a value; the
// caller then gets zeroed modes.
termios ModesOf(int fd) {
  termios modes{};
  EXPECT_EQ(tcgetattr(fd, &modes), 0);
  return modes;
}

// The zero timeout makes this a look at the present state, never a wait. A hang-up or error counts
// too, as poll reports those unasked.
bool InputWaiting(int fd) {
  pollfd in{fd, POLLIN, 0};
  return poll(&in, 1, 0) == 1;
}

// A terminal that ignores the alternate screen keeps what the program drew
// unless leaving clears it: nothing of the menu may stay beside the prompt.
TEST(TerminalModesTest, LeavingLeavesATerminalWithoutAnAlternateScreenClean) {
  testing::TerminalModel model(80, 25);
  // A blue screen, text in row 5 and the cursor in the last cell: leaving must undo colour, text
  // and position to pass.
  model.Feed("\x1b[44m\x1b[2J\x1b[5;10HMENU PRINCIPALE\x1b[25;80H");
  model.Feed(kLeaveSequence);
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      const testing::ModelCell& cell = model.At(row, column);
      ASSERT_EQ(cell.glyph, U' ') << row << "," << column;
      ASSERT_EQ(cell.style, testing::ModelStyle{}) << row << "," << column;
    }
  }
  EXPECT_EQ(model.cursor_row(), 0);
  EXPECT_EQ(model.cursor_column(), 0);
}

TEST(RawModeTest, NoKeyIsTakenByTheLineDiscipline) {
  termios user{};
  // The flags that raw mode must clear all start set, so none can pass by having been off already.
  // IUTF8 and CREAD are set to show that unrelated flags survive.
  user.c_iflag = ICRNL | IXON | IXOFF | BRKINT | INLCR | IUTF8;
  user.c_oflag = OPOST | ONLCR;
  user.c_lflag = ISIG | ICANON | ECHO | ECHOE | IEXTEN;
  user.c_cflag = CS7 | PARENB | CREAD;
  const termios raw = RawMode(user);
  EXPECT_EQ(raw.c_lflag & (ISIG | ICANON | ECHO | IEXTEN), 0u);
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON | IXOFF | BRKINT | INLCR), 0u);
  EXPECT_EQ(raw.c_oflag & OPOST, 0u);
  // The character size is a field of several bits, so it is masked and compared whole; CS7 must
  // have been replaced.
  EXPECT_EQ(raw.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(raw.c_cflag & PARENB, 0u);
  EXPECT_NE(raw.c_iflag & IUTF8, 0u);  // left as it was
  EXPECT_NE(raw.c_cflag & CREAD, 0u);
  // With these two, a read waits for one byte and then returns without a timer.
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 0);
}

TEST(TerminalTest, EnterSetsRawModeAndTheAlternateScreen) {
  PseudoTerminal pty;
  const termios user = ModesOf(pty.slave());
  Terminal terminal(pty.slave(), pty.slave());
  terminal.Enter();
  EXPECT_TRUE(terminal.active());
  const termios raw = ModesOf(pty.slave());
  EXPECT_EQ(raw.c_lflag & (ISIG | ICANON | ECHO | IEXTEN), 0u);
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
  const std::string output = pty.Output();
  // Alternate screen on, automatic wrap off, cursor hidden.
  EXPECT_NE(output.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(output.find("\x1b[?7l"), std::string::npos);
  EXPECT_NE(output.find("\x1b[?25l"), std::string::npos);

  terminal.Leave();
  EXPECT_FALSE(terminal.active());
  const termios back = ModesOf(pty.slave());
  EXPECT_EQ(back.c_lflag, user.c_lflag);
  EXPECT_EQ(back.c_iflag, user.c_iflag);
  EXPECT_EQ(back.c_oflag, user.c_oflag);
  EXPECT_EQ(pty.Output(), kLeaveSequence);
}

TEST(TerminalTest, CtrlCAndCtrlZArriveAsBytes) {
  PseudoTerminal pty;
  Terminal terminal(pty.slave(), pty.slave());
  terminal.Enter();
  pty.Output();
  // With usual cooked modes the first three would raise signals, the next two would stop and
  // restart output, and the carriage return would arrive as a newline.
  pty.Type("\x03\x1a\x1c\x13\x11\r");
  char bytes[16];
  // Without this check a missing byte would leave the read below blocked.
  ASSERT_TRUE(InputWaiting(pty.slave()));
  const ssize_t got = read(pty.slave(), bytes, sizeof bytes);
  EXPECT_EQ(std::string(bytes, got), "\x03\x1a\x1c\x13\x11\r");
  // Nothing was echoed.
  EXPECT_EQ(pty.Output(), "");
}

TEST(TerminalTest, LeaveDropsKeysNotYetRead) {
  PseudoTerminal pty;
  Terminal terminal(pty.slave(), pty.slave());
  terminal.Enter();
  pty.Type("888");
  // Keys still on their way could arrive after Leave has dropped the input, and fail the last
  // check.
  pty.AwaitTyped(3);
  ASSERT_TRUE(InputWaiting(pty.slave()));
  terminal.Leave();
  EXPECT_FALSE(InputWaiting(pty.slave()));
}

// The shape the terminal said it had goes back; none is sent where it did
// not say (DECSCUSR 0 would make a steady cursor blink in xterm).
TEST(TerminalTest, LeavingGivesBackTheCursorShapeOnlyWhenKnown) {
  for (const int shape : {2, 0, 6, -1}) {
    SetCursorShapeToRestore(shape);
    PseudoTerminal pty;
    Terminal terminal(pty.slave(), pty.slave());
    terminal.Enter();
    pty.Output();
    terminal.Leave();
    const std::string output = pty.Output();
    if (shape < 0) {
      EXPECT_EQ(output, kLeaveSequence);
      EXPECT_EQ(output.find(" q"), std::string::npos);
    } else {
      // Shape 2, for example, gives ESC [ 2 space q ahead of the usual sequence. Shape 0 is sent
      // as well: only a negative value means unknown.
      EXPECT_EQ(output, "\x1b[" + std::to_string(shape) + " q" +
                            std::string(kLeaveSequence));
    }
  }
  // The shape outlives each Terminal, and other tests expect kLeaveSequence with nothing before
  // it.
  SetCursorShapeToRestore(-1);
}

TEST(TerminalTest, LeaveTwiceAndDestructionRestoreOnce) {
  PseudoTerminal pty;
  {
    Terminal terminal(pty.slave(), pty.slave());
    terminal.Enter();
    pty.Output();
    terminal.Leave();
    EXPECT_EQ(pty.Output(), kLeaveSequence);
    terminal.Leave();
  }
  // Covers both the second Leave and the destructor.
  EXPECT_EQ(pty.Output(), "");
}

TEST(TerminalTest, DestructionRestoresATerminalStillSetUp) {
  PseudoTerminal pty;
  const termios user = ModesOf(pty.slave());
  {
    Terminal terminal(pty.slave(), pty.slave());
    terminal.Enter();
    pty.Output();
  }
  EXPECT_EQ(pty.Output(), kLeaveSequence);
  EXPECT_EQ(ModesOf(pty.slave()).c_lflag, user.c_lflag);
}

TEST(TerminalTest, WritesNothingWhenNotSetUp) {
  PseudoTerminal pty;
  Terminal terminal(pty.slave(), pty.slave());
  // Dropping text because the terminal is not set up still returns true; false is what a hung-up
  // terminal gives.
  EXPECT_TRUE(terminal.Write("frame"));
  EXPECT_EQ(pty.Output(), "");
  terminal.Enter();
  pty.Output();
  EXPECT_TRUE(terminal.Write("frame"));
  EXPECT_EQ(pty.Output(), "frame");
}

TEST(TerminalTest, HungUpTerminalIsNotWrittenToAndNothingHangs) {
  PseudoTerminal pty;
  Terminal terminal(pty.slave(), pty.slave());
  terminal.Enter();
  pty.CloseMaster();
  EXPECT_FALSE(terminal.Write("frame"));
  const auto start = std::chrono::steady_clock::now();
  terminal.Leave();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(TerminalTest, SizeComesFromTheTerminal) {
  PseudoTerminal pty;
  // 1320 / 132 gives cells 10 pixels wide, and 860 / 43 gives 20 high.
  pty.SetSize(132, 43, 1320, 860);
  Terminal terminal(pty.slave(), pty.slave());
  const TerminalGeometry geometry = terminal.Size();
  EXPECT_EQ(geometry.columns, 132);
  EXPECT_EQ(geometry.rows, 43);
  EXPECT_EQ(geometry.cell_width, 10);
  EXPECT_EQ(geometry.cell_height, 20);
  // The same Terminal must see the new size, and without pixel sizes the cell width is 0 rather
  // than the earlier 10.
  pty.SetSize(90, 30);
  EXPECT_EQ(terminal.Size().cell_width, 0);
}

TEST(TerminalTest, KnowsWhetherKeysComeFromATerminal) {
  PseudoTerminal pty;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_TRUE(Terminal(pty.slave(), pty.slave()).input_is_terminal());
  // Input is judged on its own: the output is still a terminal here.
  EXPECT_FALSE(Terminal(fds[0], pty.slave()).input_is_terminal());
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace quirnaldo
