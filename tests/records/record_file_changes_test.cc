// A data file that another program changes while a browser holds it open:
// every read sees the file as it is at that moment, and nothing fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "records/record_file.h"
#include "support/temp_folder.h"

namespace quirnaldo {
namespace {

using testing::WriteFileBytes;

constexpr int kLength = 100;

std::string Record(char fill) { return std::string(kLength, fill); }

class RecordFileChangesTest : public testing::TempFolderTest {};

TEST_F(RecordFileChangesTest, ReadsFollowTheFileAsItShrinksAndGrows) {
  struct Step {
    const char* what;
    std::string contents;  // the file from now on ("" : emptied)
    int record;
    std::string expected;
    bool end_of_file;
  };
  const Step steps[] = {
      {"as opened", Record('a') + Record('b'), 2, Record('b'), false},
      {"emptied", "", 2, std::string(kLength, '\0'), true},
      {"emptied, record 1", "", 1, std::string(kLength, '\0'), true},
      {"cut inside record 2", Record('a') + Record('b').substr(0, 30), 2,
       Record('b').substr(0, 30) + std::string(70, '\0'), true},
      {"grown by a record", Record('a') + Record('b') + Record('c'), 3,
       Record('c'), false},
      {"rewritten in place", Record('x') + Record('y') + Record('z'), 1,
       Record('x'), false},
  };
  WriteFileBytes("Elecofru.dat", steps[0].contents);
  RecordFile file = RecordFile::Open("Elecofru.dat", kLength, {kLength});
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Rewritten through a path of its own, as another program would.
    ASSERT_EQ(truncate("Elecofru.dat", 0), 0);
    WriteFileBytes("Elecofru.dat", step.contents);
    file.ReadRecord(step.record);
    EXPECT_EQ(file.FieldText(1), step.expected);
    EXPECT_EQ(file.EndOfFile(), step.end_of_file);
  }
}

// A file replaced by another under the same name (as an editor saves) is
// not seen until the browser opens it again: the open one is read.
TEST_F(RecordFileChangesTest, ReplacedFileIsSeenOnTheNextOpen) {
  WriteFileBytes("Elecofru.dat", Record('a'));
  RecordFile file = RecordFile::Open("Elecofru.dat", kLength, {kLength});
  WriteFileBytes("replacement", Record('r') + Record('s'));
  ASSERT_EQ(std::rename("replacement", "Elecofru.dat"), 0);
  file.ReadRecord(1);
  EXPECT_EQ(file.FieldText(1), Record('a'));
  file.ReadRecord(2);
  EXPECT_TRUE(file.EndOfFile());
  file.Close();
  file = RecordFile::Open("Elecofru.dat", kLength, {kLength});
  file.ReadRecord(2);
  EXPECT_EQ(file.FieldText(1), Record('s'));
}

// Removed while open: the open file still reads; the next open creates
// it empty again.
TEST_F(RecordFileChangesTest, RemovedFileReadsUntilClosedThenComesBackEmpty) {
  WriteFileBytes("Elecofru.dat", Record('a'));
  RecordFile file = RecordFile::Open("Elecofru.dat", kLength, {kLength});
  ASSERT_TRUE(std::filesystem::remove("Elecofru.dat"));
  file.ReadRecord(1);
  EXPECT_EQ(file.FieldText(1), Record('a'));
  file.Close();
  file = RecordFile::Open("Elecofru.dat", kLength, {kLength});
  EXPECT_EQ(std::filesystem::file_size("Elecofru.dat"), 0u);
}

}  // namespace
}  // namespace quirnaldo
