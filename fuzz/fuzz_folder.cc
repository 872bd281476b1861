#include "fuzz_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "fuzz_input.h"

namespace quirnaldo::fuzz {

namespace {

std::filesystem::path& FolderPath() {
  static std::filesystem::path path;
  return path;
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FolderPath(), ignored);
}

}  // namespace

void EnterFuzzFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
      "/quirnaldo-fuzz-XXXXXX";
  Require(mkdtemp(pattern.data()) != nullptr, "the fuzz folder can be made");
  FolderPath() = pattern;
  Require(chdir(pattern.c_str()) == 0, "the fuzz folder can be entered");
  std::atexit(RemoveFolder);
}

void WriteWholeFile(const std::string& name, std::string_view bytes) {
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  Require(file.good(), "the input file can be written");
}

void RemoveFile(const std::string& name) {
  std::error_code error;
  std::filesystem::remove(name, error);
  Require(!error, "a file of the fuzz folder can be removed");
}

std::string ReadWholeFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  Require(file.good(), "the input file can be read back");
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace quirnaldo::fuzz
