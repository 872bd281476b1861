#include "platform/terminal_key_source.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/pseudo_terminal.h"
#include "platform/terminal_signals.h"
#include "vt/key_decoder.h"
#include "vt/picture_output.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::Await;
using ::quirnaldo::testing::PseudoTerminal;
using ::quirnaldo::testing::SleepsInSystemCall;
using ::quirnaldo::testing::UnreadBytes;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A terminal set up with a screen, a renderer and the key source over it.
struct TerminalRig {
  explicit TerminalRig(int input_fd = -1)
      : terminal(input_fd < 0 ? pty.slave() : input_fd, pty.slave()),
        renderer(ColourMode::kAnsi16, GraphicsProtocol::kHalfBlocks),
        source(terminal, screen, renderer, wake, CellSize{8, 16}) {
    terminal.Enter();
    renderer.SetGeometry(source.Geometry());
    pty.Output();
  }
  std::vector<Key> Fetch(bool wait) {
    std::deque<Key> keys;
    source.Fetch(keys, wait);
    return std::vector<Key>(keys.begin(), keys.end());
  }

  PseudoTerminal pty;
  WakePipe wake;
  Terminal terminal;
  TextScreen screen;
  Renderer renderer;
  TerminalKeySource source;
};

// Runs `action` after `delay` on another thread.
class Later {
 public:
  Later(milliseconds delay, std::function<void()> action)
      : thread_([delay, action] {
          std::this_thread::sleep_for(delay);
          action();
        }) {}
  ~Later() { thread_.join(); }

 private:
  std::thread thread_;
};

// The thread waits in the kernel: for the terminal to take output (ppoll),
// or, should the output have gone through, for keys.
bool Asleep(pid_t thread) {
#ifdef SYS_poll
  if (SleepsInSystemCall(thread, SYS_poll)) return true;
#endif
  return SleepsInSystemCall(thread, SYS_ppoll);
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(TerminalKeySourceTest, ScreenIsBroughtUpToDateBeforeKeysAreLookedFor) {
  TerminalRig rig;
  rig.screen.MoveCursor(5, 10);
  rig.screen.Write("Banana");
  rig.pty.Type("m");
  rig.pty.AwaitTyped(1);
  EXPECT_EQ(rig.Fetch(false), std::vector<Key>{Key::Char('m')});
  EXPECT_NE(rig.pty.Output().find("Banana"), std::string::npos);
  // Nothing changed since: a poll sends nothing.
  EXPECT_TRUE(rig.Fetch(false).empty());
  EXPECT_EQ(rig.pty.Output(milliseconds(20)), "");
}

TEST(TerminalKeySourceTest, PollReturnsAtOnceWhenNoKeyWaits) {
  TerminalRig rig;
  const auto start = Clock::now();
  EXPECT_TRUE(rig.Fetch(false).empty());
  EXPECT_LT(Clock::now() - start, milliseconds(100));
}

TEST(TerminalKeySourceTest, WaitingForAKeyUsesNoProcessor) {
  TerminalRig rig;
  const double cpu_before = CpuSeconds();
  const auto start = Clock::now();
  std::vector<Key> keys;
  {
    Later type(milliseconds(300), [&] { rig.pty.Type("x"); });
    keys = rig.Fetch(true);
  }
  EXPECT_EQ(keys, std::vector<Key>{Key::Char('x')});
  EXPECT_GE(Clock::now() - start, milliseconds(250));
  EXPECT_LT(CpuSeconds() - cpu_before, 0.05);
}

TEST(TerminalKeySourceTest, SequenceSplitAcrossReadsIsOneKey) {
  TerminalRig rig;
  rig.pty.Type("\x1b[");
  rig.pty.AwaitTyped(2);
  std::vector<Key> keys;
  {
    // The rest comes once the first part has been read.
    Later rest(milliseconds(0), [&] {
      Await([&] { return UnreadBytes(rig.pty.slave()) == 0; });
      rig.pty.Type("B");
    });
    keys = rig.Fetch(true);
  }
  EXPECT_EQ(keys, std::vector<Key>{Key::Extended(scan::kDown)});
}

TEST(TerminalKeySourceTest, LoneEscIsTheEscKeyAfterAShortPause) {
  TerminalRig rig;
  rig.pty.Type("\x1b");
  const auto start = Clock::now();
  EXPECT_EQ(rig.Fetch(true), std::vector<Key>{Key::Char(keycode::kEscape)});
  const auto waited = Clock::now() - start;
  EXPECT_GE(waited, milliseconds(40));
  EXPECT_LT(waited, milliseconds(500));
}

TEST(TerminalKeySourceTest, LoneEscIsGivenToALaterPollToo) {
  TerminalRig rig;
  rig.pty.Type("\x1b");
  rig.pty.AwaitTyped(1);
  const auto arrived = Clock::now();
  EXPECT_TRUE(rig.Fetch(false).empty());
  std::vector<Key> keys;
  Await([&] {
    keys = rig.Fetch(false);
    return !keys.empty();
  });
  EXPECT_GE(Clock::now() - arrived, kEscapeTimeout);
  EXPECT_EQ(keys, std::vector<Key>{Key::Char(keycode::kEscape)});
}

TEST(TerminalKeySourceTest, KeysFromAPipeThenACleanEnd) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  TerminalRig rig(fds[0]);
  ASSERT_EQ(write(fds[1], "9\x1b[A", 4), 4);
  close(fds[1]);
  EXPECT_EQ(rig.Fetch(true),
            (std::vector<Key>{Key::Char('9'), Key::Extended(scan::kUp)}));
  EXPECT_THROW(rig.Fetch(true), InputClosed);
  EXPECT_THROW(rig.Fetch(false), InputClosed);
  close(fds[0]);
}

TEST(TerminalKeySourceTest, EscAtTheEndOfAPipeIsStillAKey) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  TerminalRig rig(fds[0]);
  ASSERT_EQ(write(fds[1], "\x1b", 1), 1);
  close(fds[1]);
  std::vector<Key> keys;
  while (keys.empty()) keys = rig.Fetch(true);
  EXPECT_EQ(keys, std::vector<Key>{Key::Char(keycode::kEscape)});
  EXPECT_THROW(rig.Fetch(true), InputClosed);
  close(fds[0]);
}

TEST(TerminalKeySourceTest, TerminalClosingEndsTheWait) {
  TerminalRig rig;
  const auto start = Clock::now();
  {
    Later hang_up(milliseconds(100), [&] { rig.pty.CloseMaster(); });
    EXPECT_THROW(
        {
          for (;;) rig.Fetch(true);
        },
        InputClosed);
  }
  EXPECT_LT(Clock::now() - start, milliseconds(2000));
}

TEST(TerminalKeySourceTest, ResizeWakesTheWaitAndRedrawsAtOnce) {
  TerminalRig rig;
  TerminalSignals signals(rig.wake.write_fd());
  rig.screen.MoveCursor(1, 1);
  rig.screen.Write("Mela");
  rig.Fetch(false);
  ASSERT_NE(rig.pty.Output().find("Mela"), std::string::npos);
  std::string redrawn;
  {
    Later resize(milliseconds(50), [&] {
      rig.pty.SetSize(100, 30);
      kill(getpid(), SIGWINCH);
      redrawn = rig.pty.OutputUntil("\x1b[4;11H");
      rig.pty.Type("k");
    });
    EXPECT_EQ(rig.Fetch(true), std::vector<Key>{Key::Char('k')});
  }
  // Centred in the larger terminal: row 1 is terminal row 3, column 11.
  EXPECT_NE(redrawn.find("\x1b[2J"), std::string::npos);
  const size_t row_one = redrawn.find("\x1b[3;11H");
  const size_t row_two = redrawn.find("\x1b[4;11H");
  const size_t text = redrawn.find("Mela");
  EXPECT_LT(row_one, text) << ::testing::PrintToString(redrawn);
  EXPECT_LT(text, row_two) << ::testing::PrintToString(redrawn);
}

// A resize that lands while a frame is still being written (here the
// terminal takes nothing until after the signal) must still be redrawn
// before the next key: its wake-up byte must not be used up by the quick
// look for keys that follows the frame. Round after round, alternating
// sizes, each redraw is looked for at the new size's centred position.
TEST(TerminalKeySourceTest, ResizeDuringAFrameIsRedrawnBeforeTheNextKey) {
  TerminalRig rig;
  TerminalSignals signals(rig.wake.write_fd());
  struct Size {
    int columns;
    int rows;
    const char* first_row;  // where the centred screen's row 1 starts
  };
  const Size sizes[] = {{100, 30, "\x1b[3;11H"}, {90, 27, "\x1b[2;6H"}};
  const pid_t fetching = gettid();
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    const Size& size = sizes[round % 2];
    rig.screen.SetColors(round % 8, (round + 1) % 8);
    rig.screen.ClearScreen();
    rig.screen.Write("Round " + std::to_string(round));
    rig.pty.FillOutput();
    std::string after_resize;
    {
      Later resize(milliseconds(0), [&] {
        // The resize comes once the frame's write waits for the terminal.
        EXPECT_TRUE(Await([&] { return Asleep(fetching); }));
        rig.pty.SetSize(size.columns, size.rows);
        kill(getpid(), SIGWINCH);
        after_resize = rig.pty.OutputUntil(size.first_row);
        rig.pty.Type("k");
      });
      EXPECT_EQ(rig.Fetch(true), std::vector<Key>{Key::Char('k')});
    }
    EXPECT_NE(after_resize.find(size.first_row), std::string::npos)
        << "no redraw at " << size.columns << "x" << size.rows
        << "; the end of " << after_resize.size() << " bytes: "
        << ::testing::PrintToString(
               after_resize.substr(after_resize.size() -
                                   std::min<size_t>(after_resize.size(), 160)));
    rig.pty.Output();
  }
}

TEST(TerminalKeySourceTest, KeysTypedWhileTheTerminalIsTooSmallDoNotAct) {
  TerminalRig rig;
  TerminalSignals signals(rig.wake.write_fd());
  rig.pty.SetSize(60, 20);
  kill(getpid(), SIGWINCH);
  rig.Fetch(false);
  ASSERT_NE(rig.pty.Output().find("troppo piccola"), std::string::npos);
  rig.pty.Type("28");
  rig.pty.AwaitTyped(2);
  EXPECT_EQ(rig.Fetch(false), std::vector<Key>{});
  {
    Later grow(milliseconds(50), [&] {
      rig.pty.SetSize(80, 25);
      kill(getpid(), SIGWINCH);
      rig.pty.Output(milliseconds(50));
      rig.pty.Type("3");
    });
    EXPECT_EQ(rig.Fetch(true), std::vector<Key>{Key::Char('3')});
  }
}

TEST(TerminalKeySourceTest, ContinueSetsTheTerminalUpAgainWithAFullRedraw) {
  TerminalRig rig;
  TerminalSignals signals(rig.wake.write_fd());
  rig.screen.Write("Pera");
  rig.Fetch(false);
  rig.pty.Output();
  // Someone reset the terminal meanwhile.
  termios cooked{};
  tcgetattr(rig.pty.slave(), &cooked);
  cooked.c_lflag |= ECHO | ICANON;
  tcsetattr(rig.pty.slave(), TCSANOW, &cooked);
  kill(getpid(), SIGCONT);
  ASSERT_TRUE(Await([&] { return UnreadBytes(rig.wake.read_fd()) > 0; }));
  rig.Fetch(false);
  const std::string output = rig.pty.Output();
  EXPECT_NE(output.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(output.find("Pera"), std::string::npos);
  termios now{};
  tcgetattr(rig.pty.slave(), &now);
  EXPECT_EQ(now.c_lflag & (ECHO | ICANON), 0u);
}

// A key typed during the picture question's wait is the first key, and the
// replies around it are none, late or not.
TEST(TerminalKeySourceTest, KeyTypedDuringTheProbeIsTheFirstKey) {
  TerminalRig rig;
  GraphicsAnswer answer;
  {
    // Typed once the question has been asked, inside its wait.
    Later type(milliseconds(0), [&] {
      rig.pty.OutputUntil(GraphicsQuery());
      rig.pty.Type("x\x1b_Gi=31;OK\x1b\\\x1b[?62;4c");
    });
    answer = ProbeGraphics(rig.terminal, /*ask_cell_size=*/false);
  }
  EXPECT_EQ(answer.protocol, GraphicsProtocol::kKitty);
  rig.source.TakeEarlyInput(std::move(answer.input));
  rig.pty.Type("\x1bP1$r0m\x1b\\y");
  std::vector<Key> keys;
  // Up to the key typed after the question.
  while (keys.empty() || keys.back() != Key::Char('y')) {
    const std::vector<Key> more = rig.Fetch(true);
    keys.insert(keys.end(), more.begin(), more.end());
  }
  EXPECT_EQ(keys, (std::vector<Key>{Key::Char('x'), Key::Char('y')}));
}

}  // namespace
}  // namespace quirnaldo
