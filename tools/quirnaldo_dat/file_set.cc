#include "quirnaldo_dat/file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "console/fatal_error.h"
#include "console/quoted_text.h"
#include "quirnaldo_dat/path_description.h"

namespace quirnaldo::data {

namespace {

namespace fs = std::filesystem;

std::string Failure(const fs::path& path, std::string_view what,
                    const std::string& why) {
  return Visible(path.string()) + ": " + std::string(what) + ": " + why;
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

// One file of the set on its way into place.
struct Placing {
  fs::path target;
  std::string temporary;     // the new contents, until renamed into place
  std::string kept;          // the old file's second name, while it has one
  bool moved_aside = false;  // the old file left its name for `kept`
  bool placed = false;
};

class SetWriter {
 public:
  SetWriter() = default;
  SetWriter(const SetWriter&) = delete;
  SetWriter& operator=(const SetWriter&) = delete;
  // Whatever a failed write left is taken back.
  ~SetWriter() {
    if (!finished_) Undo();
  }

  // Writes one file's temporary; the failure, if any.
  std::optional<std::string> Stage(const FileToWrite& file) {
    Placing& placing = files_.emplace_back();
    placing.target = file.path;
    std::string pattern = (file.path.parent_path() /
                           ("." + file.path.filename().string() + ".XXXXXX"))
                              .string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
      return Failure(file.path, "cannot be written", std::strerror(errno));
    }
    placing.temporary = pattern;
    // mkstemp makes the file private; the data files are for everyone to
    // read.
    bool ok = WriteAll(fd, file.contents) && ::fsync(fd) == 0 &&
              ::fchmod(fd, 0644) == 0;
    int cause = errno;
    if (::close(fd) != 0 && ok) {
      ok = false;
      cause = errno;
    }
    if (!ok)
      return Failure(file.path, "cannot be written", std::strerror(cause));
    return std::nullopt;
  }

  // Renames every temporary into place; the first failure, if any.
  std::optional<std::string> PlaceAll() {
    for (Placing& placing : files_) {
      if (auto failure = Place(placing)) return failure;
    }
    return std::nullopt;
  }

  // Puts every old file back and removes the new ones; what could not be
  // put back, if anything.
  std::string Undo() {
    std::string left;
    for (auto placing = files_.rbegin(); placing != files_.rend(); ++placing) {
      left += Restore(*placing);
    }
    files_.clear();
    return left;
  }

  // The set is in place: the old files go, and the folder's new entries are
  // flushed to disk.
  void Finish() {
    for (const Placing& placing : files_) {
      if (!placing.kept.empty()) ::unlink(placing.kept.c_str());
      SyncFolder(placing.target.parent_path());
    }
    finished_ = true;
  }

 private:
  std::optional<std::string> Place(Placing& placing) {
    const std::string target = placing.target.string();
    struct stat status;
    if (::lstat(target.c_str(), &status) == 0) {
      if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
        return Failure(placing.target, "cannot be replaced",
                       WhatIsAt(placing.target) + ", where a file belongs");
      }
      if (auto failure = KeepOld(placing, status)) return failure;
    }
    if (::rename(placing.temporary.c_str(), target.c_str()) != 0) {
      return Failure(placing.target, "cannot be replaced",
                     std::strerror(errno));
    }
    placing.temporary.clear();
    placing.placed = true;
    return std::nullopt;
  }

  // Gives the old file a second name: a hard link, so that the name is
  // never missing; where the file system has none, a rename.
  std::optional<std::string> KeepOld(Placing& placing,
                                     const struct stat& status) {
    placing.kept = placing.temporary + ".old";
    const std::string target = placing.target.string();
    if (::link(target.c_str(), placing.kept.c_str()) == 0) {
      return std::nullopt;
    }
    const int cause = errno;
    if (cause != EEXIST && S_ISREG(status.st_mode) &&
        ::rename(target.c_str(), placing.kept.c_str()) == 0) {
      placing.moved_aside = true;
      return std::nullopt;
    }
    placing.kept.clear();
    return Failure(placing.target, "cannot be kept aside",
                   std::strerror(cause));
  }

  // One file back as it was; what is left astray, if anything.
  static std::string Restore(const Placing& placing) {
    const std::string target = placing.target.string();
    if (!placing.temporary.empty()) ::unlink(placing.temporary.c_str());
    if (placing.kept.empty()) {
      if (placing.placed) ::unlink(target.c_str());
      return {};
    }
    if (placing.placed || placing.moved_aside) {
      if (::rename(placing.kept.c_str(), target.c_str()) == 0) return {};
      return "; the old " + Visible(target) + " is kept as " +
             Visible(placing.kept);
    }
    ::unlink(placing.kept.c_str());
    return {};
  }

  static void SyncFolder(const fs::path& folder) {
    const std::string name = folder.empty() ? "." : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the files themselves are on disk already
    ::fsync(fd);
    ::close(fd);
  }

  std::vector<Placing> files_;
  bool finished_ = false;
};

}  // namespace

void WriteFilesTogether(const std::vector<FileToWrite>& files) {
  SetWriter writer;
  std::optional<std::string> failure;
  for (const FileToWrite& file : files) {
    failure = writer.Stage(file);
    if (failure) break;
  }
  if (!failure) failure = writer.PlaceAll();
  if (!failure) {
    writer.Finish();
    return;
  }
  const std::string left = writer.Undo();
  throw FatalError(*failure + (left.empty() ? "; no file was changed" : left),
                   {"DATFILE", 0, 1});
}

}  // namespace quirnaldo::data
