/*
 * Checks two readers that pick a single value out of the raw bytes a terminal sent back, and the
 * function that builds the cursor shape sequence. The reader tests run over tables of replies,
 * with nullopt expected where no usable value is found.
 */
#include "vt/terminal_replies.h"

#include <gtest/gtest.h>

namespace quirnaldo {
namespace {

TEST(CursorShapeReplyTest, ReadFromTheStatusReport) {
  struct Case {
    std::string replies;
    std::optional<int> shape;
  };
  // The third case puts the report between two unrelated replies, so the reader has to search for
  // it and cannot expect it at the start.
  const Case cases[] = {
      {"\x1bP1$r2 q\x1b\\", 2},  // xterm: steady block
      {"\x1bP0$r4 q\x1b\\", 4},  // the DEC spelling of "valid"
      {"\x1b_Gi=31;OK\x1b\\\x1bP1$r6 q\x1b\\\x1b[?62;4c", 6},
      {"\x1bP1$r0 q\x1b\\", 0},
      {"\x1bP0$r\x1b\\", std::nullopt},     // refused
      {"\x1bP1$r7 q\x1b\\", std::nullopt},  // no such shape
      {"\x1bP1$r q\x1b\\", std::nullopt},
      {"\x1bP1$r2 q", std::nullopt},       // not ended
      {"\x1bP1$r0m\x1b\\", std::nullopt},  // another setting's report
      {"\x1bP1$r123456 q\x1b\\", std::nullopt},
      {"\x1b[?62;4c", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    // PrintToString escapes the control bytes, so a failing case does not send them raw to the
    // terminal running the test.
    EXPECT_EQ(CursorShapeReply(c.replies), c.shape)
        << ::testing::PrintToString(c.replies);
  }
}

TEST(SixelGeometryReplyTest, TheLargestIfGivenElseTheCurrent) {
  struct Case {
    std::string replies;
    std::optional<PixelSize> size;
  };
  // In the first case both reports are valid and 1000 by 1000 wins over 1000 by 817.
  const Case cases[] = {
      {"\x1b[?2;0;1000;1000S\x1b[?2;0;1000;817S", PixelSize{1000, 1000}},
      {"\x1b[?2;3;0S\x1b[?2;0;800;600S", PixelSize{800, 600}},  // no largest
      {"\x1b[?2;0;4096;4096S", PixelSize{4096, 4096}},
      {"\x1b[?2;1;0S\x1b[?2;1;0S", std::nullopt},  // errors only
      {"\x1b[?2;0;0;600S", std::nullopt},
      {"\x1b[?2;0;800S", std::nullopt},
      {"\x1b[?2;0;800;x600S", std::nullopt},
      {"\x1b[?2;0;1234567;600S", std::nullopt},
      {"\x1b[?2;0;800;600", std::nullopt},  // not ended
      {"\x1b[?62;4c", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SixelGeometryReply(c.replies), c.size)
        << ::testing::PrintToString(c.replies);
  }
}

TEST(CursorShapeSequenceTest, IsDecscusr) {
  EXPECT_EQ(CursorShapeSequence(2), "\x1b[2 q");
  EXPECT_EQ(CursorShapeSequence(0), "\x1b[0 q");
}

}  // namespace
}  // namespace quirnaldo
