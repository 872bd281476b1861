#include "quirnaldo_dat/file_set.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "console/fatal_error.h"
#include "data_fixture.h"

namespace quirnaldo::data {
namespace {

using testing::TempFolder;

// The third file cannot be written whole (as on a full disk; here a
// file-size limit, lowered for the write alone): the two old files keep
// their bytes, the new one is not made, no temporary is left.
TEST(FileSetTest, AFileThatCannotBeWrittenLeavesEveryFileAsItWas) {
  TempFolder folder;
  folder.Write("a", "old a");
  folder.Write("b", "old b");
  const std::vector<FileToWrite> files = {
      {folder.path() / "a", "new a"},
      {folder.path() / "b", "new b"},
      {folder.path() / "c", std::string(64 << 10, 'c')}};
  rlimit before;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  ASSERT_GT(before.rlim_max, rlim_t{32 << 10});
  rlimit lowered = before;
  lowered.rlim_cur = 32 << 10;
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
  std::string message;
  try {
    WriteFilesTogether(files);
  } catch (const FatalError& error) {
    message = error.message();
  }
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);
  EXPECT_NE(message.find("/c: cannot be written: File too large; no file "
                         "was changed"),
            std::string::npos)
      << message;
  EXPECT_EQ(folder.Read("a"), "old a");
  EXPECT_EQ(folder.Read("b"), "old b");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(folder.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace quirnaldo::data
