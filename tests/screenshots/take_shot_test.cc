/*
 * Checks that a scripted run of the program yields the screen it was showing when its keys ran
 * out. The key source hands over one key a wait, and at the wait after the last key it keeps a
 * copy of the screen and closes the input, which ends the run. The remaining tests take whole
 * shots in a temporary current folder, with and without a picture file, and expect a screen or a
 * FatalError.
 */
#include "take_shot.h"

#include <gtest/gtest.h>

#include <string>

#include "console/fatal_error.h"
#include "console/key_reader.h"
#include "console/splash_screen.h"
#include "shot_list.h"
#include "snapshot_keys.h"
#include "support/picture_fixture.h"
#include "support/scripted_keys.h"

namespace quirnaldo::screenshots {
namespace {

using testing::CurrentFolder;
using testing::PatternedPictureData;
using testing::ScreenImageBytes;
using testing::ScreenText;
using testing::TempFolder;

TEST(SnapshotKeysTest, GivesOneKeyEachWaitThenKeepsTheScreenAndCloses) {
  TextScreen screen;
  const Key keys[] = {Key::Char('a'), Key::Extended(scan::kDown)};
  SnapshotKeys source(screen, keys);
  KeyReader reader(source);

  EXPECT_TRUE(reader.PollKey().empty());
  EXPECT_EQ(reader.ReadKey(), keys[0]);
  EXPECT_TRUE(reader.PollKey().empty());
  EXPECT_EQ(reader.ReadKey(), keys[1]);
  EXPECT_FALSE(source.snapshot());

  screen.Write("seen");
  EXPECT_THROW(reader.ReadKey(), InputClosed);
  // Written after the input has closed, so it would show up below if the snapshot were a reference
  // to the live screen and not a copy.
  screen.Write(" later");
  ASSERT_TRUE(source.snapshot());
  // Ten columns are read: the four letters of "seen" and six blanks where " later" would stand.
  EXPECT_EQ(ScreenText(*source.snapshot(), 1, 1, 10), "seen      ");
}

class TakeShotTest : public ::testing::Test {
 protected:
  void WritePicture() {
    // The header announces 16384 bytes, just the length of the patterned data that follows it.
    folder_.Write(std::string(kSplashPictureFile),
                  ScreenImageBytes(0xB800, 0, 16384, PatternedPictureData()));
  }

  TempFolder folder_;
  // Must stay declared after folder_, whose path it takes. Destruction runs in reverse, so the old
  // current folder is back before the temporary one is removed.
  CurrentFolder current_{folder_.path()};
};

TEST_F(TakeShotTest, NoKeysShowsTheStartUpPicture) {
  WritePicture();
  const TextScreen screen = TakeShot({});
  ASSERT_EQ(screen.mode(), VideoMode::kPicture);
  const std::string data = PatternedPictureData();
  EXPECT_EQ(std::string(screen.picture().bytes().begin(),
                        screen.picture().bytes().end()),
            data);
}

TEST_F(TakeShotTest, OneKeyLeavesThePictureForTheMainMenu) {
  WritePicture();
  const TextScreen screen = TakeShot(kMenuKeys);
  ASSERT_EQ(screen.mode(), VideoMode::kText);
  bool found = false;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    found = found || ScreenText(screen, row).find("MENU PRINCIPALE") !=
                         std::string::npos;
  }
  EXPECT_TRUE(found);
}

TEST_F(TakeShotTest, AShotMustShowItsText) {
  WritePicture();
  EXPECT_NO_THROW(TakeCheckedShot({"menu.png", kMenuKeys, "MENU PRINCIPALE"}));
  // The menu does not show the fruit list's title.
  EXPECT_THROW(TakeCheckedShot({"menu.png", kMenuKeys, "Elenco frutti"}),
               FatalError);
}

TEST_F(TakeShotTest, AFatalErrorIsNoPicture) {
  // No picture file: start-up fails.
  try {
    TakeShot(kMenuKeys);
    // Reached only when the shot returns normally, so a missing error cannot pass unnoticed.
    FAIL() << "no error";
  } catch (const FatalError& error) {
    EXPECT_NE(std::string(error.what()).find(" in module "), std::string::npos)
        << error.what();
  }
}

TEST_F(TakeShotTest, AProgramThatEndsBeforeTheLastKeyIsAnError) {
  WritePicture();
  // Option 8 ends the program; the key after it is never taken.
  const Key keys[] = {kAnyKey, Key::Char('8'), kAnyKey};
  EXPECT_THROW(TakeShot(keys), FatalError);
}

}  // namespace
}  // namespace quirnaldo::screenshots
