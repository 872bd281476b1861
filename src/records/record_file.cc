#include "records/record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <utility>

#include "console/fatal_error.h"
#include "console/file_error.h"
#include "console/ordinary_file.h"
#include "records/case_variant.h"

namespace quirnaldo {

namespace {

constexpr ErrorSite kLengthSite{"RECFILE", 0x2000, 0x0010};
constexpr ErrorSite kNegativeWidthSite{"RECFILE", 0x2000, 0x0028};
constexpr ErrorSite kOverflowSite{"RECFILE", 0x2000, 0x0040};
constexpr ErrorSite kOpenSite{"RECFILE", 0x2000, 0x0100};
constexpr ErrorSite kCreateSite{"RECFILE", 0x2000, 0x0140};
constexpr ErrorSite kStatSite{"RECFILE", 0x2000, 0x0180};
constexpr ErrorSite kNotAFileSite{"RECFILE", 0x2000, 0x0198};
constexpr ErrorSite kLockedSite{"RECFILE", 0x2000, 0x01C0};
constexpr ErrorSite kBadNumberSite{"RECFILE", 0x2000, 0x0400};
constexpr ErrorSite kClosedReadSite{"RECFILE", 0x2000, 0x0418};
constexpr ErrorSite kReadSite{"RECFILE", 0x2000, 0x0440};
constexpr ErrorSite kFieldSite{"RECFILE", 0x2000, 0x0500};

// Non-blocking, so that a FIFO or a file leased by another program cannot
// hang the program; it changes nothing for an ordinary file.
constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
constexpr mode_t kNewFileMode = 0644;

[[noreturn]] void Fail(std::string_view message, ErrorSite site) {
  throw FatalError(std::string(message), site);
}

[[noreturn]] void FailWithError(int error, FileStep step, ErrorSite site,
                                std::string missing_file = {}) {
  throw FatalError(std::string(MessageForError(error, step)), site,
                   std::move(missing_file));
}

int OpenRetrying(const std::string& name, int flags, mode_t mode = 0) {
  int descriptor;
  do {
    descriptor = open(name.c_str(), flags | kOpenFlags, mode);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

struct Opened {
  int descriptor = -1;
  int error = 0;
};

// For reading only: the program never writes its data. Only an ordinary
// file is a data file.
Opened OpenExisting(const std::string& name) {
  const OpenedFile opened = OpenOrdinaryFile(name);
  if (!opened.ordinary) Fail(kPathFileAccessError, kNotAFileSite);
  return {opened.descriptor, opened.error};
}

Opened CreateEmpty(const std::string& name) {
  // O_EXCL: never follow a dangling link or take over a file that
  // appeared meanwhile; that one is opened as an existing file instead.
  const int descriptor =
      OpenRetrying(name, O_RDONLY | O_CREAT | O_EXCL, kNewFileMode);
  return descriptor < 0 ? Opened{-1, errno} : Opened{descriptor, 0};
}

// A whole-file lock of another holder that forbids reading: a POSIX or
// open-file write lock, or an exclusive flock. A file system that cannot
// tell (no lock support) counts as unlocked.
bool LockedByAnother(int descriptor) {
  struct flock probe = {};
  probe.l_type = F_RDLCK;
  probe.l_whence = SEEK_SET;
  if (fcntl(descriptor, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) {
    return true;
  }
  if (flock(descriptor, LOCK_SH | LOCK_NB) != 0) return errno == EWOULDBLOCK;
  flock(descriptor, LOCK_UN);
  return false;
}

// Only an ordinary file is a data file: a folder, a device or a pipe of
// that name is refused.
void CheckOrdinaryUnlockedFile(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) {
    const int error = errno;
    close(descriptor);
    FailWithError(error, FileStep::kOpen, kStatSite);
  }
  if (!S_ISREG(status.st_mode)) {
    close(descriptor);
    Fail(kPathFileAccessError, kNotAFileSite);
  }
  if (LockedByAnother(descriptor)) {
    close(descriptor);
    Fail(kPermissionDenied, kLockedSite);
  }
}

struct Found {
  int descriptor;
  std::string spelling;
  bool created;
};

// The exact spelling first, then a spelling that differs in case, then a
// new empty file of the exact spelling.
Found OpenOrCreate(std::string_view name) {
  bool created = false;
  std::string spelling(name);
  Opened opened = OpenExisting(spelling);
  if (opened.error == ENOENT) {
    if (std::optional<std::string> variant = FindCaseVariant(name)) {
      spelling = std::move(*variant);
      opened = OpenExisting(spelling);
    }
  }
  if (opened.error == ENOENT) {
    spelling = std::string(name);
    opened = CreateEmpty(spelling);
    if (opened.error == EEXIST) {
      opened = OpenExisting(spelling);
    } else if (opened.error != 0) {
      FailWithError(opened.error, FileStep::kCreate, kCreateSite, spelling);
    } else {
      created = true;
    }
  }
  if (opened.error != 0) {
    FailWithError(opened.error, FileStep::kOpen, kOpenSite);
  }
  CheckOrdinaryUnlockedFile(opened.descriptor);
  return {opened.descriptor, std::move(spelling), created};
}

// Record `number` of `length` bytes must end within the file-position type.
bool PositionFits(int64_t number, int length) {
  constexpr int64_t kLastPosition = std::numeric_limits<off_t>::max();
  return number - 1 <= (kLastPosition - length) / length;
}

}  // namespace

RecordFile RecordFile::Open(std::string_view name, int record_length,
                            FieldLayout layout) {
  FileNotes unread;
  return Open(name, record_length, std::move(layout), unread);
}

RecordFile RecordFile::Open(std::string_view name, int record_length,
                            FieldLayout layout, FileNotes& notes) {
  if (record_length < 1) Fail(kIllegalFunctionCall, kLengthSite);
  Found found = OpenOrCreate(name);
  if (found.created) notes.NoteCreated(found.spelling);
  // The layout is bound after opening, so the file is closed again by the
  // destructor of the half-made RecordFile.
  RecordFile file(found.descriptor, std::move(found.spelling), record_length,
                  std::move(layout));
  if (file.layout_.HasNegativeWidth()) {
    Fail(kIllegalFunctionCall, kNegativeWidthSite);
  }
  if (file.layout_.TotalWidth() > record_length) {
    Fail(kFieldOverflow, kOverflowSite);
  }
  return file;
}

RecordFile::RecordFile(int descriptor, std::string name, int record_length,
                       FieldLayout layout)
    : descriptor_(descriptor),
      name_(std::move(name)),
      record_length_(record_length),
      layout_(std::move(layout)),
      buffer_(record_length, '\0') {}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      name_(std::move(other.name_)),
      record_length_(other.record_length_),
      layout_(std::move(other.layout_)),
      buffer_(std::move(other.buffer_)),
      end_of_file_(other.end_of_file_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor_ = std::exchange(other.descriptor_, -1);
    name_ = std::move(other.name_);
    record_length_ = other.record_length_;
    layout_ = std::move(other.layout_);
    buffer_ = std::move(other.buffer_);
    end_of_file_ = other.end_of_file_;
  }
  return *this;
}

void RecordFile::ReadRecord(int64_t number) {
  if (!is_open()) Fail(kIllegalFunctionCall, kClosedReadSite);
  if (number < 1 || !PositionFits(number, record_length_)) {
    Fail(kBadRecordNumber, kBadNumberSite);
  }
  const off_t position = static_cast<off_t>(number - 1) * record_length_;
  ssize_t got;
  do {
    got = pread(descriptor_, buffer_.data(), buffer_.size(), position);
  } while (got < 0 && errno == EINTR);
  if (got < 0) FailWithError(errno, FileStep::kRead, kReadSite);
  std::fill(buffer_.begin() + got, buffer_.end(), '\0');
  end_of_file_ = got < record_length_;
}

std::string_view RecordFile::FieldText(int field) const {
  if (!is_open() || field < 1 || field > layout_.count()) {
    Fail(kIllegalFunctionCall, kFieldSite);
  }
  return std::string_view(buffer_.data() + layout_.Offset(field),
                          layout_.Width(field));
}

void RecordFile::Close() {
  if (!is_open()) return;
  // Nothing was written, so a failing close loses nothing.
  close(std::exchange(descriptor_, -1));
  buffer_.clear();
  buffer_.shrink_to_fit();
  end_of_file_ = false;
}

}  // namespace quirnaldo
