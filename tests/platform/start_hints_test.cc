/*
 * Checks the messages about data files that were missing or had to be created, and how the current
 * folder is written in them. Names are collected in a FileNotes, FolderInNotes turns a path and an
 * error code into the folder's wording, and FileNotesMessage joins the two. No notes give an empty
 * message.
 */
#include "platform/start_hints.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quirnaldo {
namespace {

TEST(StartHintsTest, OneLineForTheMissingFileOneForTheCreatedOnes) {
  struct Case {
    const char* what;
    std::vector<std::string> created;
    const char* missing;  // or nullptr
    std::string expected;
  };
  // Created files share one line, separated by commas, and the verb follows their number: "was
  // missing" for one, "were missing" for two.
  const Case cases[] = {
      {"nothing to tell", {}, nullptr, ""},
      {"the picture missing",
       {},
       "frutteto.scr",
       "quirnaldo: frutteto.scr was not found in \"/tmp/x\"; start the "
       "installed "
       "'quirnaldo', or 'make run' in the source folder\n"},
      {"one file created",
       {"FRUTTA.DAT"},
       nullptr,
       "quirnaldo: FRUTTA.DAT was missing from \"/tmp/x\" and was created "
       "empty\n"},
      {"two files created",
       {"FRUTTA.DAT", "Elecofru.dat"},
       nullptr,
       "quirnaldo: FRUTTA.DAT, Elecofru.dat were missing from \"/tmp/x\" and "
       "were created empty\n"},
  };
  for (const Case& c : cases) {
    FileNotes notes;
    for (const std::string& name : c.created) notes.NoteCreated(name);
    if (c.missing != nullptr) notes.NoteMissing(c.missing);
    EXPECT_EQ(FileNotesMessage(notes, FolderInNotes("/tmp/x", {})), c.expected)
        << c.what;
  }
}

TEST(StartHintsTest, BothLinesTheCreatedOnesLast) {
  FileNotes notes;
  // The created file is noted first, yet its line must come last: the order of the lines does not
  // depend on the order of the notes.
  notes.NoteCreated("FRUTTA.DAT");
  notes.NoteMissing("FRUTTA.DAT");
  const std::string message = FileNotesMessage(notes, FolderInNotes("/", {}));
  EXPECT_LT(message.find("not found"), message.find("created empty"));
  // find gives npos for an absent phrase, so the count also makes sure that both lines are there.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2);
}

TEST(StartHintsTest, TheFolderIsQuotedWithItsControlBytesShown) {
  EXPECT_EQ(FolderInNotes("/tmp/a\x1b[2Jb\nc", {}), "\"/tmp/a\\x1B[2Jb\\nc\"");
}

// The system cannot name a current folder that was removed: the note says
// what became of it instead of naming ".".
TEST(StartHintsTest, ARemovedFolderIsSaidToBeGone) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::string gone =
      (std::filesystem::temp_directory_path() / "quirnaldo-gone.XXXXXX")
          .string();
  // mkdtemp writes the real name over the X's in place, hence the modifiable string.
  ASSERT_NE(::mkdtemp(gone.data()), nullptr);
  ASSERT_EQ(::chdir(gone.c_str()), 0);
  ASSERT_EQ(::rmdir(gone.c_str()), 0);
  std::error_code error;
  // With an error code the call reports the removed folder there instead of throwing.
  const std::filesystem::path folder = std::filesystem::current_path(error);
  // The working folder belongs to the whole process, so it is restored before the checks and later
  // tests start from one that exists.
  std::filesystem::current_path(before);
  FileNotes notes;
  notes.NoteMissing("frutteto.scr");
  EXPECT_EQ(FileNotesMessage(notes, FolderInNotes(folder, error)),
            "quirnaldo: frutteto.scr was not found in the current folder, "
            "which no longer exists; start the installed 'quirnaldo', or "
            "'make run' in the source folder\n");
}

}  // namespace
}  // namespace quirnaldo
