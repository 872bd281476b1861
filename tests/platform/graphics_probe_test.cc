/*
 * Checks the question sent to a terminal about its graphics and the reading of its replies. The
 * first two tests work on plain strings; the others run ProbeGraphics on a pseudo-terminal whose
 * far side is answered by a second thread or stays silent. That thread is needed because the probe
 * blocks its caller until the replies are complete or the timeout has passed.
 */
#include "platform/graphics_probe.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/pseudo_terminal.h"
#include "platform/terminal.h"
#include "vt/terminal_replies.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::PseudoTerminal;
using Clock = std::chrono::steady_clock;

TEST(CellSizeReplyTest, TakenOutOfTheReplies) {
  struct Case {
    std::string replies;
    std::optional<CellSize> cell;
    std::string left;
  };
  // The reply gives height before width, so 6;16;8 becomes CellSize{8, 16}. A reply with zero
  // sizes is removed but yields no cell, whereas one with a missing or overlong number stays in
  // the text. A broken start does not hide a good reply after it, and the bytes around a taken
  // reply are kept in order.
  const Case cases[] = {
      {"\x1b[6;16;8t", CellSize{8, 16}, ""},
      {"\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?62;4c", CellSize{10, 20},
       "\x1b_Gi=31;OK\x1b\\\x1b[?62;4c"},
      {"\x1b[?62;4c", std::nullopt, "\x1b[?62;4c"},
      {"\x1b[6;16t", std::nullopt, "\x1b[6;16t"},
      {"\x1b[6;0;0t", std::nullopt, ""},
      {"\x1b[6;123456;8t", std::nullopt, "\x1b[6;123456;8t"},
      {"\x1b[6;x\x1b[6;18;9t", CellSize{9, 18}, "\x1b[6;x"},
  };
  for (const Case& c : cases) {
    std::string replies = c.replies;
    EXPECT_EQ(TakeCellSizeReply(replies), c.cell)
        << ::testing::PrintToString(c.replies);
    EXPECT_EQ(replies, c.left) << ::testing::PrintToString(c.replies);
  }
}

TEST(ProbeQueryTest, TheProtocolQueryLastSoItsReplyEndsTheWait) {
  const std::string rest =
      std::string(CapabilityQueries()) + std::string(GraphicsQuery());
  EXPECT_EQ(ProbeQuery(false), rest);
  EXPECT_EQ(ProbeQuery(true), "\x1b[16t" + rest);
  // Terminals answer queries in order, so once the device attributes asked for by this ending
  // arrive, no earlier reply is still to come.
  EXPECT_TRUE(std::string_view(GraphicsQuery()).ends_with("\x1b[c"));
}

// An xterm as a VT340 with its graphics capped: sixel, drawn within the cap,
// and the steady block it had, to give back.
TEST(ProbeGraphicsTest, TakesTheSixelLimitAndTheCursorShape) {
  PseudoTerminal pty;
  Terminal terminal(pty.slave(), pty.slave());
  terminal.Enter();
  // Drains what Enter wrote, so that the answering thread reads the probe's query alone.
  pty.Output();
  std::thread answer([&] {
    pty.Output(std::chrono::milliseconds(20));
    pty.Type(
        "\x1bP1$r2 q\x1b\\\x1b[?2;0;1000;1000S\x1b[?2;0;1000;817S"
        "\x1b[?63;1;2;4;6;9;15;22c");
  });
  const GraphicsAnswer graphics = ProbeGraphics(terminal, false);
  answer.join();
  EXPECT_EQ(graphics.protocol, GraphicsProtocol::kSixel);
  // Two size replies arrive, 1000x1000 and then 1000x817; the limit expected is the first.
  EXPECT_EQ(graphics.sixel_limit, (PixelSize{1000, 1000}));
  EXPECT_EQ(graphics.cursor_shape, 2);
}

TEST(ProbeGraphicsTest, EndsAsSoonAsTheRepliesAreComplete) {
  PseudoTerminal pty;
  Terminal terminal(pty.slave(), pty.slave());
  terminal.Enter();
  pty.Output();
  std::string asked;
  std::thread answer([&] {
    asked = pty.Output(std::chrono::milliseconds(20));
    pty.Type("\x1b[6;20;10t\x1b[?62;22c");
  });
  const auto start = Clock::now();
  const GraphicsAnswer graphics = ProbeGraphics(terminal, true);
  const auto took = Clock::now() - start;
  // The join has to come before `asked` is read, since the other thread writes it.
  answer.join();
  EXPECT_EQ(asked, ProbeQuery(true));
  EXPECT_EQ(graphics.cell, (CellSize{10, 20}));
  EXPECT_LT(took, kProbeTimeout);
}

TEST(ProbeGraphicsTest, SilentTerminalEndsTheWaitAfterTheTimeout) {
  PseudoTerminal pty;
  Terminal terminal(pty.slave(), pty.slave());
  terminal.Enter();
  const auto start = Clock::now();
  const GraphicsAnswer graphics = ProbeGraphics(terminal, true);
  const auto took = Clock::now() - start;
  EXPECT_GE(took, kProbeTimeout - std::chrono::milliseconds(10));
  // The upper bound is loose, so a slow machine does not fail the test.
  EXPECT_LT(took, kProbeTimeout * 3);
  EXPECT_EQ(graphics.protocol, GraphicsProtocol::kHalfBlocks);
  EXPECT_FALSE(graphics.cell);
  EXPECT_EQ(graphics.sixel_limit, kDefaultSixelLimit);
  EXPECT_FALSE(graphics.cursor_shape) << "left alone when not known";
}

}  // namespace
}  // namespace quirnaldo
