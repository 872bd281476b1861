/*
 * Reads a file under two size checks: the size that fstat reports refuses an oversized file before
 * a byte is read, and the block loop checks again as it goes, since a file can grow in the
 * meantime. The bytes reach the caller's string only after the last block, so a failed read leaves
 * that string as it was. Writing is the one-file case of WriteFilesTogether, which does all the
 * work.
 */
#include "quirnaldo_dat/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "console/ordinary_file.h"
#include "quirnaldo_dat/file_set.h"
#include "quirnaldo_dat/path_description.h"

namespace quirnaldo::data {

namespace {

constexpr size_t kReadBlock = 64 << 10;

std::string TooLarge() {
  return "it is larger than " + std::to_string(kLargestInput >> 20) +
         " MiB, more than any source or data file";
}

// Reads `descriptor` to its end, refusing more than kLargestInput bytes.
bool ReadAll(int descriptor, std::string& contents, std::string& error) {
  std::string bytes;
  for (;;) {
    const size_t had = bytes.size();
    // Tested before each block, so the buffer holds at most kLargestInput plus one kReadBlock. A
    // file of exactly 64 MiB passes; one byte more is refused.
    if (had > kLargestInput) {
      error = TooLarge();
      return false;
    }
    bytes.resize(had + kReadBlock);
    const ssize_t got = ::read(descriptor, bytes.data() + had, kReadBlock);
    if (got < 0 && errno == EINTR) {
      // Takes back the block just added; its zero bytes would otherwise count as read when the
      // loop tries again.
      bytes.resize(had);
      continue;
    }
    if (got < 0) {
      error = std::strerror(errno);
      return false;
    }
    bytes.resize(had + static_cast<size_t>(got));
    // Only a read of zero bytes means the end; a short read goes round again.
    if (got == 0) break;
  }
  contents = std::move(bytes);
  return true;
}

std::string WhyNotOpened(const std::filesystem::path& path,
                         const OpenedFile& opened) {
  if (!opened.ordinary) return WhatIsAt(path) + ", not an ordinary file";
  // A link that leads nowhere is told as such, not as a missing file.
  if (opened.error == ENOENT) return WhatIsAt(path);
  return std::strerror(opened.error);
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string& contents,
                   std::string& error) {
  const OpenedFile opened = OpenOrdinaryFile(path.string());
  if (opened.descriptor < 0) {
    error = WhyNotOpened(path, opened);
    return false;
  }
  struct stat status;
  bool ok = false;
  if (::fstat(opened.descriptor, &status) != 0) {
    error = std::strerror(errno);
  } else if (static_cast<uintmax_t>(status.st_size) > kLargestInput) {
    error = TooLarge();
  } else {
    ok = ReadAll(opened.descriptor, contents, error);
  }
  ::close(opened.descriptor);
  return ok;
}

void WriteFileAtomically(const std::filesystem::path& path,
                         std::string_view contents) {
  WriteFilesTogether({{path, std::string(contents)}});
}

}  // namespace quirnaldo::data
