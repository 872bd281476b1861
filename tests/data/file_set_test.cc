#include "quirnaldo_dat/file_set.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "console/fatal_error.h"
#include "data_fixture.h"

namespace quirnaldo::data {
namespace {

using testing::TempFolder;

// The third file cannot be written whole (as on a full disk; here the
// file-size limit, in a child so that the limit stays there): the two old
// files keep their bytes, the new one is not made, no temporary is left.
TEST(FileSetTest, AFileThatCannotBeWrittenLeavesEveryFileAsItWas) {
  TempFolder folder;
  folder.Write("a", "old a");
  folder.Write("b", "old b");
  const std::vector<FileToWrite> files = {
      {folder.path() / "a", "new a"},
      {folder.path() / "b", "new b"},
      {folder.path() / "c", std::string(64 << 10, 'c')}};
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{32 << 10, 32 << 10};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    try {
      WriteFilesTogether(files);
    } catch (const FatalError& error) {
      const std::string message = error.message();
      const bool told =
          message.find(
              "/c: cannot be written: File too large; no file was "
              "changed") != std::string::npos;
      ::_exit(told ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: told otherwise";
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
