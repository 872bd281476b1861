/*
 * Puts into words what a path leads to. stat follows links, so a link to a folder is told as a
 * folder; only when stat finds nothing does lstat look at the name itself, which tells a dangling
 * link from a name that does not exist.
 */
#include "quirnaldo_dat/path_description.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "console/quoted_text.h"

namespace quirnaldo::data {

namespace {

struct FileType {
  mode_t type;
  std::string_view words;
};

constexpr FileType kFileTypes[] = {
    {S_IFREG, "it is an ordinary file"}, {S_IFDIR, "it is a folder"},
    {S_IFIFO, "it is a FIFO"},           {S_IFCHR, "it is a character device"},
    {S_IFBLK, "it is a block device"},   {S_IFSOCK, "it is a socket"},
};

std::string WordsOfType(mode_t mode) {
  for (const FileType& type : kFileTypes) {
    // The file types are values within the S_IFMT bits, not separate flags, so they are compared
    // whole after the permission bits are masked out.
    if ((mode & S_IFMT) == type.type) return std::string(type.words);
  }
  return "it is not an ordinary file";
}

// A link whose end is missing; the link itself is there.
std::string DanglingLink(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path target =
      std::filesystem::read_symlink(path, error);
  // If the link cannot be read, "?" stands for its target.
  return "it is a link to " + Quoted(error ? "?" : target.string()) +
         ", which leads nowhere";
}

}  // namespace

std::string WhatIsAt(const std::filesystem::path& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) == 0) return WordsOfType(status.st_mode);
  // Saved at once, because lstat may overwrite errno while the last line still reports stat's
  // reason.
  const int error = errno;
  struct stat link;
  if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 &&
      S_ISLNK(link.st_mode)) {
    return DanglingLink(path);
  }
  return std::strerror(error);
}

}  // namespace quirnaldo::data
