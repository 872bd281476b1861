// A fresh temporary folder for each test, made the current folder while the
// test runs and removed after it, with small functions for the files in it.
#ifndef QUIRNALDO_TESTS_SUPPORT_TEMP_FOLDER_H_
#define QUIRNALDO_TESTS_SUPPORT_TEMP_FOLDER_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quirnaldo::testing {

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

// Files of the current folder.
void WriteFileBytes(const std::string& name, std::string_view bytes);
std::string ReadFileBytes(const std::string& name);
bool FileExists(const std::string& name);

// True when this process holds a descriptor open on the file `name`.
bool IsOpenInThisProcess(const std::string& name);

// Root reads and writes files whatever their permission bits say.
bool PermissionBitsBindUs();

// Runs `body` in a child process that permission bits bind (as the user
// "nobody" when we are root) and returns its exit status, or -1 when no
// such process can be made. The child shares the current folder.
int RunWithoutPrivileges(const std::function<int()>& body);

// Sets or clears the immutable attribute of a file or folder, which refuses
// writing even to root. False where the file system or our rights do not
// allow it. The fixture clears it from everything in its folder at the end.
bool SetImmutable(const std::string& name, bool immutable);

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_TEMP_FOLDER_H_
