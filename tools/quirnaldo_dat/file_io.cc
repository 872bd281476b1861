#include "quirnaldo_dat/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "console/fatal_error.h"

namespace quirnaldo::data {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, std::string what,
                       uint16_t offset) {
  throw FatalError(path.string() + ": " + what + ": " + std::strerror(errno),
                   {"DATFILE", 0, offset});
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string& contents,
                   std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = "is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "read error";
    return false;
  }
  contents = buffer.str();
  return true;
}

void WriteFileAtomically(const std::filesystem::path& path,
                         std::string_view contents) {
  std::string pattern =
      (path.parent_path() / ("." + path.filename().string() + ".XXXXXX"))
          .string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) Fail(path, "cannot create a temporary file", 1);
  const std::string temporary(name.data());
  // mkstemp makes the file private; the data files are for everyone to read.
  bool ok =
      WriteAll(fd, contents) && ::fsync(fd) == 0 && ::fchmod(fd, 0644) == 0;
  int cause = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    cause = errno;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    cause = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    errno = cause;
    Fail(path, "cannot be written", 2);
  }
}

}  // namespace quirnaldo::data
