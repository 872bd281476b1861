// Broken and hostile files met by the whole program: each ends in its
// failure report, readable on the screen, then status 1 after one key.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/program.h"
#include "console/splash_screen.h"
#include "support/picture_fixture.h"
#include "support/scripted_keys.h"
#include "support/temp_folder.h"

namespace quirnaldo {
namespace {

namespace fs = std::filesystem;
using testing::MemoryConsole;
using testing::ScreenText;
using testing::WriteFileBytes;

// The row of the screen that starts with `text`, or 0.
int RowStartingWith(const TextScreen& screen, const std::string& text) {
  // Screen rows count from 1, which leaves 0 free to mean that no row matches.
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    if (ScreenText(screen, row).starts_with(text)) return row;
  }
  return 0;
}

// What one run left behind. The report and its closing line are captured during the run; the other
// fields are read once the program has returned.
struct Outcome {
  int status;
  int waits;
  size_t keys_left;
  std::string report;  // the report line, as seen while it waits
  bool closing_line;   // "Hit any key..." two rows below it
  VideoMode mode_after;
};

// Runs the program with `typed` keys and one more key for the report.
Outcome RunUntilReport(DisplayKind kind, std::string_view typed,
                       std::string_view message) {
  MemoryConsole m(kind);
  Outcome outcome{};
  // The report has to be read while the program waits for its key. Waits without the message on
  // the screen change nothing, so if it never appears, report stays empty and closing_line false.
  m.script.OnWait([&] {
    const int row = RowStartingWith(m.screen, std::string(message));
    if (row == 0) return;
    outcome.report = ScreenText(m.screen, row);
    // The bound is tested first so that no row past the last is read: a report on row 24 would
    // look at row 26 and gives false instead.
    outcome.closing_line = row + 2 <= TextScreen::kRows &&
                           ScreenText(m.screen, row + 2)
                               .starts_with("Hit any key to return to system");
  });
  m.script.AddTyped(typed);
  // This key answers the report. It comes after the typed ones, so a program that ended without
  // waiting for it would leave it in the script, which keeps_left shows.
  m.script.AddTyped("k");
  outcome.status = RunProgram(m.console);
  outcome.waits = m.script.waits();
  outcome.keys_left = m.script.bursts_left();
  outcome.mode_after = m.screen.mode();
  return outcome;
}

void WritePicture(std::string_view bytes) {
  WriteFileBytes(std::string(kSplashPictureFile), std::string(bytes));
}

// The first test deletes everything in the current folder, so the base fixture must have made a
// temporary folder current before a test body runs.
class BadFilesTest : public testing::TempFolderTest {};

TEST_F(BadFilesTest, EachEndsInItsReportAndStatusOne) {
  // make puts the bad file in the emptied folder, kind and typed lead the program to it, and
  // message is how the expected report begins.
  struct Case {
    const char* what;
    std::function<void()> make;
    DisplayKind kind;
    const char* typed;  // before the failure
    const char* message;
  };
  // The image holds 16384 picture bytes, so the case that keeps only the first 1007 bytes of the
  // file is well short of whole.
  const std::string whole_picture =
      testing::ScreenImageBytes(0xB800, 0, 16384, std::string(16384, '\x55'));
  // The colour cases type nothing before the failure, as the picture is met without a key. The
  // monochrome ones have no picture in the folder either, yet expect the failure of the file their
  // digit selects.
  const Case cases[] = {
      {"folder named FRUTTA.DAT", [] { fs::create_directory("FRUTTA.DAT"); },
       DisplayKind::kMonochrome, "2", "Path/File access error"},
      {"CARAFRU.DAT a link to a folder",
       [] {
         fs::create_directory("elsewhere");
         fs::create_symlink("elsewhere", "CARAFRU.DAT");
       },
       DisplayKind::kMonochrome, "3", "Path/File access error"},
      {"AFFEFRU.DAT a link to itself",
       [] { fs::create_symlink("AFFEFRU.DAT", "AFFEFRU.DAT"); },
       DisplayKind::kMonochrome, "4", "Path/File access error"},
      {"Elecofru.dat a pipe",
       [] { ASSERT_EQ(mkfifo("Elecofru.dat", 0644), 0); },
       DisplayKind::kMonochrome, "5", "Path/File access error"},
      {"picture missing", [] {}, DisplayKind::kColour, "", "File not found"},
      {"picture of 3 bytes", [] { WritePicture("\xFD\x00\xB8"); },
       DisplayKind::kColour, "", "Bad file mode"},
      {"picture cut short",
       [&] { WritePicture(whole_picture.substr(0, 1007)); },
       DisplayKind::kColour, "", "Bad file mode"},
      {"picture empty", [] { WritePicture(""); }, DisplayKind::kColour, "",
       "Bad file mode"},
      {"folder named frutteto.scr",
       [] { fs::create_directory(kSplashPictureFile); }, DisplayKind::kColour,
       "", "Path/File access error"},
      // Refused before it is opened: no writer of it is let go.
      {"pipe named frutteto.scr",
       [] {
         // Opening a pipe for reading normally blocks until a writer comes, so a program that
         // opened this one would hang the test. A failed ASSERT_EQ leaves only this lambda; the
         // case still runs and the failure is recorded.
         ASSERT_EQ(mkfifo(std::string(kSplashPictureFile).c_str(), 0644), 0);
       },
       DisplayKind::kColour, "", "Path/File access error"},
      {"frutteto.scr a link to a device",
       [] { fs::create_symlink("/dev/zero", kSplashPictureFile); },
       DisplayKind::kColour, "", "Path/File access error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Several cases use the same name, and making a pipe would fail where the folder of the case
    // before still stood. remove_all deletes a link itself and not its target, so /dev/zero and
    // the link to itself are no trouble.
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
      fs::remove_all(entry.path());
    }
    c.make();
    const Outcome outcome = RunUntilReport(c.kind, c.typed, c.message);
    EXPECT_EQ(outcome.status, 1);
    // The message alone is not enough: the module part must follow it directly.
    EXPECT_TRUE(
        outcome.report.starts_with(std::string(c.message) + " in module "))
        << "'" << outcome.report << "'";
    EXPECT_TRUE(outcome.closing_line);
    EXPECT_EQ(outcome.keys_left, 0u) << "the report waits for its key";
    EXPECT_EQ(outcome.mode_after, VideoMode::kText);
  }
}

// Permission bits bind a user who is not root: a data file closed to all
// is refused, one open for reading only is read.
TEST_F(BadFilesTest, PermissionBitsAsAUserTheyBind) {
  // Lets a user other than the owner enter the folder, so that a refusal comes from the file's own
  // bits and not from the folder's.
  fs::permissions(".", fs::perms(0755));
  WriteFileBytes("AFFEFRU.DAT", std::string(125 * 52, 'A'));
  WriteFileBytes("Elecofru.dat", std::string(100 * 27, 'E'));
  // The modes are set after the contents are written, since they would stop an ordinary user from
  // opening the files for writing.
  chmod("AFFEFRU.DAT", 0);
  chmod("Elecofru.dat", 0444);
  // The body reports by number: 1 when the closed file gave no proper report, 2 when the second
  // run did not end with status 0, 3 when the read-only file's contents were not seen.
  const int outcome = testing::RunWithoutPrivileges([] {
    const Outcome refused =
        RunUntilReport(DisplayKind::kMonochrome, "4", "Permission denied");
    if (refused.status != 1 || refused.report.empty()) return 1;
    MemoryConsole m(DisplayKind::kMonochrome);
    bool page_read = false;
    m.script.OnWait([&] {
      // Only the screen at the third wait counts; the file is all E, so a numbered line of them
      // shows that it was read.
      if (m.script.waits() != 3) return;
      for (int row = 1; row <= TextScreen::kRows; ++row) {
        const std::string text = ScreenText(m.screen, row);
        if (text.find("1) EEEEEEEEEEEEEEE ") != std::string::npos) {
          page_read = true;
        }
      }
    });
    // The 5 selects Elecofru.dat, as in the pipe case above; the keys after it must bring the
    // program to a normal end.
    m.script.AddTyped("5\rxm8");
    if (RunProgram(m.console) != 0) return 2;
    return page_read ? 0 : 3;
  });
  // A negative result means the body could not be run without privileges, which says nothing about
  // the program, so the test is skipped and not failed.
  if (outcome < 0) GTEST_SKIP() << "no unprivileged process can be made";
  EXPECT_EQ(outcome, 0);
}

}  // namespace
}  // namespace quirnaldo
