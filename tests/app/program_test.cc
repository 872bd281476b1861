/*
 * Runs the whole program on scripted keys to check its exit status and the screen it leaves, then
 * checks the fatal error report by itself: the text of its line, where it is placed, and the key
 * it waits for. The colour display starts with a picture read from the current folder, so its test
 * supplies one, while the monochrome tests go straight to the menu.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include "console/fatal_error.h"
#include "console/splash_screen.h"
#include "support/picture_fixture.h"
#include "support/scripted_keys.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::CurrentFolder;
using ::quirnaldo::testing::MemoryConsole;
using ::quirnaldo::testing::ScreenImageBytes;
using ::quirnaldo::testing::ScreenText;
using ::quirnaldo::testing::TempFolder;

TEST(ProgramTest, ChoiceEightLeavesABlueScreenAndStatusZero) {
  MemoryConsole m(DisplayKind::kMonochrome);
  // The "9" is refused by the menu and the "8" ends the run, so an empty script at the end shows
  // that both were read.
  m.script.AddTyped("98");
  EXPECT_EQ(RunProgram(m.console), 0);
  for (const Cell& cell : m.screen.cells()) {
    ASSERT_EQ(cell.character, ' ');
    // Monochrome: light cyan on black.
    ASSERT_EQ(cell.attribute, 0x0B);
  }
  EXPECT_EQ(m.script.bursts_left(), 0u);
}

TEST(ProgramTest, ColourDisplayExitsOnBlue) {
  const TempFolder folder;
  // Declared after the temporary folder and so destroyed before it.
  const CurrentFolder current(folder.path());
  // The image has no picture data; the file only has to exist for the start-up picture to be shown
  // and wait for its key.
  folder.Write(kSplashPictureFile, ScreenImageBytes(0xB800, 0, 0, ""));
  MemoryConsole m(DisplayKind::kColour);
  // The start-up picture waits for a key first, when there is one.
  m.script.AddTyped("x8");
  EXPECT_EQ(RunProgram(m.console), 0);
  EXPECT_EQ(m.screen.At(12, 40), (Cell{' ', 0x1B}));
}

// After the refused "9" the script holds no more keys. The menu is still asking at that point, and
// the run must end with status 0.
TEST(ProgramTest, InputEndingEndsCleanly) {
  MemoryConsole m(DisplayKind::kMonochrome);
  m.script.AddTyped("9");
  EXPECT_EQ(RunProgram(m.console), 0);
}

// The module name fills eight places: "RECORDS" gets one blank before the fixed one, and a
// ten-letter name is cut to "ABCDEFGH". Both halves of the address are padded to four hex digits.
TEST(FatalErrorTest, ReportLine) {
  const FatalError error("Bad record number",
                         ErrorSite{"RECORDS", 0x1A2B, 0xC});
  EXPECT_EQ(FatalErrorLine(error),
            "Bad record number in module RECORDS  at address 1A2B:000C");
  const FatalError long_module("X", ErrorSite{"ABCDEFGHIJ", 0, 0});
  EXPECT_EQ(FatalErrorLine(long_module),
            "X in module ABCDEFGH at address 0000:0000");
}

TEST(FatalErrorTest, ReportLaidOutBelowTheCursorKeepingColours) {
  MemoryConsole m;
  m.screen.SetColors(14, 2);
  m.screen.ClearScreen();
  m.screen.MoveCursor(5, 30);
  // Changes the current colours to 0x4F after the screen was cleared in 0x2E, so the checks below
  // can tell which of the two the report leaves on its rows.
  m.screen.SetColors(15, 4);
  m.script.AddTyped("k");
  ReportFatalError(m.screen, m.keys,
                   FatalError("Device I/O error", ErrorSite{"RECORDS", 1, 2}),
                   std::chrono::milliseconds(0));
  EXPECT_EQ(ScreenText(m.screen, 6, 1, 56),
            "Device I/O error in module RECORDS  at address 0001:0002");
  EXPECT_EQ(ScreenText(m.screen, 7), std::string(80, ' '));
  EXPECT_EQ(ScreenText(m.screen, 8, 1, 31), "Hit any key to return to system");
  EXPECT_EQ(m.screen.At(6, 1).attribute, 0x2E) << "colours stay as they were";
  EXPECT_EQ(m.screen.At(8, 1).attribute, 0x2E);
  EXPECT_EQ(m.script.waits(), 1);
}

TEST(FatalErrorTest, ReportOnTheLastRowScrollsTheWholeScreen) {
  MemoryConsole m;
  m.screen.MoveCursor(1, 1);
  m.screen.Write("first");
  m.screen.MoveCursor(25, 1);
  m.screen.Write("bottom");
  m.script.AddTyped("k");
  ReportFatalError(m.screen, m.keys,
                   FatalError("File not found", ErrorSite{"PICTURE", 0, 0}),
                   std::chrono::milliseconds(0));
  // Four line breaks from row 25: every row moved up by four.
  EXPECT_EQ(ScreenText(m.screen, 21, 1, 6), "bottom");
  // The message was on row 26 in effect, one below the cursor, and the scroll brings it to 22; the
  // prompt follows two rows further down.
  EXPECT_EQ(ScreenText(m.screen, 22, 1, 14), "File not found");
  EXPECT_EQ(ScreenText(m.screen, 24, 1, 31), "Hit any key to return to system");
  EXPECT_EQ(m.screen.cursor_row(), 25);
}

TEST(FatalErrorTest, TypedAheadKeysDoNotEndTheReport) {
  MemoryConsole m;
  m.script.Add({Key::Char('a'), Key::Char('b')});
  // This read accounts for the first of the two waits counted below.
  m.keys.ReadKey();  // 'a' taken; 'b' typed ahead
  m.script.AddTyped("k");
  ReportFatalError(m.screen, m.keys, FatalError("X", ErrorSite{"T", 0, 0}),
                   std::chrono::milliseconds(0));
  EXPECT_EQ(m.script.waits(), 2) << "'b' was discarded, 'k' was waited for";
}

TEST(FatalErrorTest, PictureModeIsLeftForText) {
  MemoryConsole m;
  m.screen.SetGraphicsMode();
  m.script.AddTyped("k");
  ReportFatalError(m.screen, m.keys, FatalError("X", ErrorSite{"T", 0, 0}),
                   std::chrono::milliseconds(0));
  EXPECT_EQ(m.screen.mode(), VideoMode::kText);
}

}  // namespace
}  // namespace quirnaldo
