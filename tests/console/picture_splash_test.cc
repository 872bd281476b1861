/*
 * Runs the start-up picture against a scripted console, both alone through SplashScreen and as the
 * first step of RunProgram. A test writes a picture file into a temporary folder, queues keys, and
 * looks at the screen from the OnWait callback, at the moment the program waits for a key. The
 * count of waits then tells how many keys were asked for, and so which screens stopped for one.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "console/fatal_error.h"
#include "console/splash_screen.h"
#include "support/picture_fixture.h"
#include "support/scripted_keys.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::CurrentFolder;
using ::quirnaldo::testing::MemoryConsole;
using ::quirnaldo::testing::PatternedPictureData;
using ::quirnaldo::testing::ScreenImageBytes;
using ::quirnaldo::testing::ScreenText;
using ::quirnaldo::testing::TempFolder;

class SplashScreenTest : public ::testing::Test {
 protected:
  void WritePicture(const std::string& bytes) {
    folder_.Write(std::string(kSplashPictureFile), bytes);
  }

  // The order matters: current_ is built from folder_'s path, so folder_ must be declared first.
  // Destruction runs the other way round, so current_ goes while folder_ still exists.
  TempFolder folder_;
  CurrentFolder current_{folder_.path()};
  MemoryConsole m_;
};

TEST_F(SplashScreenTest, ShowsThePictureInItsColoursUntilAKey) {
  const std::string data = PatternedPictureData();
  WritePicture(ScreenImageBytes(0xB800, 0, 16384, data));
  m_.screen.SetColors(14, 1);  // whatever the screen was before
  m_.script.AddTyped("x");
  // The expectations sit inside the callback and would pass unnoticed if it did not run; this flag
  // proves that it did.
  bool shown = false;
  m_.script.OnWait([&] {
    const PictureMemory& picture = m_.screen.picture();
    EXPECT_EQ(m_.screen.mode(), VideoMode::kPicture);
    constexpr int kBlackGreenRedBrown[] = {0, 2, 4, 6};
    for (int value = 0; value < 4; ++value) {
      EXPECT_EQ(picture.PcColor(value), kBlackGreenRedBrown[value]);
    }
    EXPECT_EQ(std::string(picture.bytes().begin(), picture.bytes().end()),
              data);
    shown = true;
  });
  SplashScreen(m_.console);
  EXPECT_TRUE(shown);
  EXPECT_EQ(m_.script.waits(), 1);
}

struct KeyCase {
  const char* name;
  Key key;
};

class SplashKeyTest : public SplashScreenTest,
                      public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SplashKeyTest, AnyKeyEndsThePictureAndIsNotPassedOn) {
  WritePicture(ScreenImageBytes(0xB800, 0, 1, "\x55"));
  m_.script.AddKey(GetParam().key);
  m_.script.AddTyped("5");
  SplashScreen(m_.console);
  // No case uses '5' as its key, so reading it here shows that exactly one key was taken. Had the
  // picture left its key in the queue, that key would come back instead.
  EXPECT_EQ(m_.keys.ReadKey(), Key::Char('5'));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SplashKeyTest,
    ::testing::Values(KeyCase{"Letter", Key::Char('q')},
                      KeyCase{"Enter", Key::Char(keycode::kEnter)},
                      KeyCase{"Escape", Key::Char(keycode::kEscape)},
                      KeyCase{"Digit", Key::Char('8')},
                      KeyCase{"FunctionKey", Key::Extended(scan::kF1 + 9)},
                      KeyCase{"Arrow", Key::Extended(scan::kDown)}),
    [](const auto& info) { return std::string(info.param.name); });

// At start-up the picture takes the first key; the second one reaches the
// main menu, here choice 8.
TEST_F(SplashScreenTest, StartUpShowsItBeforeTheMenu) {
  WritePicture(ScreenImageBytes(0xB800, 0, 16384, PatternedPictureData()));
  m_.script.AddKey(Key::Char('8'));
  m_.script.AddKey(Key::Char('8'));
  VideoMode first_wait_mode = VideoMode::kText;
  m_.script.OnWait([&] {
    // Only the first wait is sampled, because the menu's own wait would overwrite the picture mode
    // with text mode.
    if (m_.script.waits() == 1) first_wait_mode = m_.screen.mode();
  });
  EXPECT_EQ(RunProgram(m_.console), 0);
  EXPECT_EQ(first_wait_mode, VideoMode::kPicture);
  EXPECT_EQ(m_.script.waits(), 2);
  EXPECT_EQ(m_.screen.mode(), VideoMode::kText);
}

// The folder holds no picture here. On the colour console that ends the program with a fatal
// error, so an exit status of 0 shows that the file was not even looked for.
TEST_F(SplashScreenTest, MonochromeStartUpShowsNoPicture) {
  MemoryConsole mono(DisplayKind::kMonochrome);
  mono.script.AddTyped("8");
  EXPECT_EQ(RunProgram(mono.console), 0) << "no picture file is needed";
  EXPECT_EQ(mono.script.waits(), 1);
}

TEST_F(SplashScreenTest, MissingPictureEndsTheProgramBeforeTheMenu) {
  m_.script.AddTyped("k");
  std::string report;
  m_.script.OnWait([&] {
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      // The text of successive waits is appended, so a menu shown at any of them would still be
      // found below.
      report += ScreenText(m_.screen, row) + "\n";
    }
  });
  EXPECT_EQ(RunProgram(m_.console), kFatalExitStatus);
  EXPECT_NE(report.find("File not found in module PICTURE"), std::string::npos)
      << report;
  EXPECT_EQ(report.find("MENU PRINCIPALE"), std::string::npos);
  EXPECT_EQ(m_.script.waits(), 1) << "only the report's key";
}

TEST_F(SplashScreenTest, ShortPictureShowsWhatArrivedThenEnds) {
  const std::string data = PatternedPictureData();
  // The image announces 16384 bytes but carries 1000. Those 1000 must reach the screen before the
  // error is raised, and the other 15384 keep the zeros that graphics mode starts with.
  WritePicture(ScreenImageBytes(0xB800, 0, 16384, data.substr(0, 1000)));
  m_.script.AddTyped("k");
  std::string shown;
  std::string report;
  m_.script.OnWait([&] {
    const auto& bytes = m_.screen.picture().bytes();
    shown.assign(bytes.begin(), bytes.end());
    report = ScreenText(m_.screen, 2, 1, 13);
  });
  EXPECT_EQ(RunProgram(m_.console), kFatalExitStatus);
  EXPECT_EQ(report, "Bad file mode");
  EXPECT_EQ(shown.substr(0, 1000), data.substr(0, 1000));
  EXPECT_EQ(shown.substr(1000), std::string(16384 - 1000, '\0'));
}

}  // namespace
}  // namespace quirnaldo
