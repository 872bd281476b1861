// Data bytes on their whole way to the terminal: a record holding every
// byte value, read by the fruit browser and drawn by the renderer, reaches
// the terminal as glyphs only, never as control bytes of its own.
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "console/cp437.h"
#include "support/scripted_keys.h"
#include "support/temp_folder.h"
#include "vt/renderer.h"
#include "vt/terminal_model.h"

namespace quirnaldo {
namespace {

using testing::MemoryConsole;
using testing::TerminalModel;

constexpr int kFruitRecord = 730;

// Every byte value in turn, then again, to the length of a record.
std::string EveryByteRecord(int start) {
  std::string record;
  for (int i = 0; i < kFruitRecord; ++i) {
    record += static_cast<char>((start + i) % 256);
  }
  return record;
}

// A frame holds glyphs, the renderer's own CSI sequences and the bell a
// BEL byte of the data rings, nothing else.
::testing::AssertionResult OnlyOwnSequences(const std::string& frame) {
  for (size_t pos = 0; pos < frame.size(); ++pos) {
    const auto byte = static_cast<uint8_t>(frame[pos]);
    if ((byte < 0x20 && byte != 0x1B && byte != 0x07) || byte == 0x7F) {
      return ::testing::AssertionFailure() << "C0 byte " << int(byte);
    }
    if (byte == 0xC2 && pos + 1 < frame.size() &&
        static_cast<uint8_t>(frame[pos + 1]) < 0xA0) {
      return ::testing::AssertionFailure() << "C1 character at " << pos;
    }
    if (byte == 0x1B && (pos + 1 >= frame.size() || frame[pos + 1] != '[')) {
      return ::testing::AssertionFailure() << "escape not a CSI at " << pos;
    }
  }
  for (const char* foreign :
       {"\x1b[?1049", "\x1b[?47", "\x1b[?1000", "\x1b[4h", "\x1b[?6h"}) {
    if (frame.find(foreign) != std::string::npos) {
      return ::testing::AssertionFailure() << "mode " << foreign;
    }
  }
  return ::testing::AssertionSuccess();
}

class HostileRecordRenderTest : public testing::TempFolderTest {};

TEST_F(HostileRecordRenderTest, EveryByteOfARecordShowsAsItsGlyph) {
  // Record 2 starts on a byte that shifts the values against the fields.
  testing::WriteFileBytes("FRUTTA.DAT",
                          EveryByteRecord(0) + EveryByteRecord(101));
  for (int record : {1, 2}) {
    SCOPED_TRACE(record);
    MemoryConsole m(DisplayKind::kMonochrome);
    Renderer renderer(ColourMode::kAnsi16, GraphicsProtocol::kHalfBlocks);
    renderer.SetGeometry({80, 25, 8, 16});
    TerminalModel model(80, 25);
    bool checked = false;
    m.script.OnWait([&] {
      const std::string frame = renderer.Frame(m.screen);
      EXPECT_TRUE(OnlyOwnSequences(frame));
      model.Feed(frame);
      // The wait on the record page: after "2", the Downs and Enter.
      if (m.script.waits() != record + 2) return;
      checked = true;
      EXPECT_TRUE(model.problems().empty()) << model.problems().front();
      for (int row = 1; row <= TextScreen::kRows; ++row) {
        for (int column = 1; column <= TextScreen::kColumns; ++column) {
          const uint8_t code = m.screen.At(row, column).character;
          const char32_t glyph = code == 0 ? U' ' : kCp437Glyphs[code];
          ASSERT_EQ(model.At(row - 1, column - 1).glyph, glyph)
              << "row " << row << ", column " << column;
        }
      }
    });
    m.script.AddTyped("2");
    if (record == 2) m.script.AddKey(Key::Extended(scan::kDown));
    m.script.AddKey(Key::Char(keycode::kEnter));
    m.script.AddTyped("xm8");
    EXPECT_EQ(RunProgram(m.console), 0);
    EXPECT_TRUE(checked);
  }
}

}  // namespace
}  // namespace quirnaldo
