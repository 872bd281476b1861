/*
 * The folder's path lives in one static string, empty until Folder() first makes the directory.
 * InFuzzFolder() and InsideFuzzFolder both go through Folder(), so either may come first. Failures
 * checked here abort through Require().
 */
#include "fuzz_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "fuzz_input.h"

namespace quirnaldo::fuzz {

namespace {

std::string& FolderPath() {
  static std::string path;
  return path;
}

// Runs at exit, where the error code keeps a failed removal from throwing.
void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FolderPath(), ignored);
}

const std::string& Folder() {
  std::string& path = FolderPath();
  if (path.empty()) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
        "/quirnaldo-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so pattern is copied to path only
    // afterwards.
    Require(mkdtemp(pattern.data()) != nullptr, "the fuzz folder can be made");
    path = pattern;
    // Registered after the static string was built, so this runs before that string is destroyed.
    std::atexit(RemoveFolder);
  }
  return path;
}

}  // namespace

std::string InFuzzFolder(std::string_view name) {
  return Folder() + "/" + std::string(name);
}

InsideFuzzFolder::InsideFuzzFolder()
    : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  Require(previous_ >= 0 && chdir(Folder().c_str()) == 0,
          "the fuzz folder can be entered");
}

InsideFuzzFolder::~InsideFuzzFolder() {
  Require(fchdir(previous_) == 0, "the folder of the run can be entered again");
  close(previous_);
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the buffer, so a late write error still shows in good().
  file.close();
  Require(file.good(), "the input file can be written");
}

void RemoveFile(const std::string& path) {
  std::error_code error;
  // A file that is not there sets no error, so it passes.
  std::filesystem::remove(path, error);
  Require(!error, "a file of the fuzz folder can be removed");
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  Require(file.good(), "the input file can be read back");
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace quirnaldo::fuzz
