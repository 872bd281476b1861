#include "platform/start_hints.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  const Case cases[] = {
      {"nothing to tell", {}, nullptr, ""},
      {"the picture missing",
       {},
       "frutteto.scr",
       "quirnaldo: frutteto.scr was not found in /tmp/x; start the installed "
       "'quirnaldo', or 'make run' in the source folder\n"},
      {"one file created",
       {"FRUTTA.DAT"},
       nullptr,
       "quirnaldo: FRUTTA.DAT was missing from /tmp/x and was created "
       "empty\n"},
      {"two files created",
       {"FRUTTA.DAT", "Elecofru.dat"},
       nullptr,
       "quirnaldo: FRUTTA.DAT, Elecofru.dat were missing from /tmp/x and "
       "were created empty\n"},
  };
  for (const Case& c : cases) {
    FileNotes notes;
    for (const std::string& name : c.created) notes.NoteCreated(name);
    if (c.missing != nullptr) notes.NoteMissing(c.missing);
    EXPECT_EQ(FileNotesMessage(notes, "/tmp/x"), c.expected) << c.what;
  }
}

TEST(StartHintsTest, BothLinesTheCreatedOnesLast) {
  FileNotes notes;
  notes.NoteCreated("FRUTTA.DAT");
  notes.NoteMissing("FRUTTA.DAT");
  const std::string message = FileNotesMessage(notes, "/");
  EXPECT_LT(message.find("not found"), message.find("created empty"));
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2);
}

}  // namespace
}  // namespace quirnaldo
