// What a run tells its host about the data files: the files it created
// empty, once each in the order opened, and the file whose absence ended it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/fatal_error.h"
#include "records/record_file.h"
#include "support/scripted_keys.h"
#include "support/temp_folder.h"

namespace quirnaldo {
namespace {

using testing::MemoryConsole;
using testing::WriteFileBytes;

class FileNotesTest : public testing::TempFolderTest {};

// The created list is compared as a vector, so both the order of opening and the absence of
// repeats count. The missing file is a separate, optional name.
TEST_F(FileNotesTest, ARunNotesTheFilesItCreatedAndTheOneItMissed) {
  struct Case {
    const char* what;
    DisplayKind kind;
    std::vector<std::string> present;
    const char* typed;
    std::vector<std::string> created;
    std::optional<std::string> missing;
  };
  // Each typed string is a whole run: "2m3m8" opens browser 2, leaves it with "m", does the same
  // for browser 3 and ends with 8. In "6xm8" the "x" answers the note that option 6 shows before
  // its list.
  const Case cases[] = {
      {"colour, empty folder: the picture ends the run",
       DisplayKind::kColour,
       {},
       "k",
       {},
       "frutteto.scr"},
      {"monochrome, two browsers",
       DisplayKind::kMonochrome,
       {},
       "2m3m8",
       {"FRUTTA.DAT", "CARAFRU.DAT"},
       std::nullopt},
      {"the same browser twice",
       DisplayKind::kMonochrome,
       {},
       "2m2m8",
       {"FRUTTA.DAT"},
       std::nullopt},
      {"option 6 opens the profiles only",
       DisplayKind::kMonochrome,
       {},
       "6xm8",
       {"CAREFRU.DAT"},
       std::nullopt},
      {"a file that is there",
       DisplayKind::kMonochrome,
       {"FRUTTA.DAT"},
       "2m8",
       {},
       std::nullopt},
      {"a file there in other case",
       DisplayKind::kMonochrome,
       {"elecofru.DAT"},
       "5m8",
       {},
       std::nullopt},
      {"only the menu", DisplayKind::kMonochrome, {}, "8", {}, std::nullopt},
  };
  // Every case shares one folder, so it is emptied first. Otherwise the FRUTTA.DAT created by the
  // second case would already be there for the third, which expects to see it created.
  for (const Case& c : cases) {
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      std::filesystem::remove(entry.path());
    }
    // The files are written with no bytes: an empty file still counts as present and must not be
    // noted as created.
    for (const std::string& name : c.present) WriteFileBytes(name, "");
    MemoryConsole m(c.kind);
    m.script.AddTyped(c.typed);
    RunProgram(m.console);
    EXPECT_EQ(m.files.created(), c.created) << c.what;
    EXPECT_EQ(m.files.missing(), c.missing) << c.what;
  }
}

// The folder in the path does not exist, so creating the file fails as well as finding it. The
// error must carry the path exactly as it was passed.
TEST_F(FileNotesTest, AFileThatCanBeNeitherFoundNorCreatedIsNamed) {
  try {
    RecordFile::Open("no-such-folder/FRUTTA.DAT", 730, FieldLayout({730}));
    // Reached only if Open returns, so a silent success fails the test too.
    FAIL() << "opened";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.missing_file(), "no-such-folder/FRUTTA.DAT");
  }
}

}  // namespace
}  // namespace quirnaldo
