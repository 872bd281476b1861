#include "console/file_error.h"

#include <cerrno>
#include <span>

namespace quirnaldo {

namespace {

struct ErrorMessage {
  int error;
  std::string_view message;
};

// The same on every step: the device and the system's own limits.
constexpr ErrorMessage kDeviceErrors[] = {
    {EIO, kDeviceIoError},
    {ENXIO, kDiskNotReady},
    {ENODEV, kDiskNotReady},
    {ENOMEDIUM, kDiskNotReady},
    {EMEDIUMTYPE, kDiskMediaError},
    {EMFILE, kPathFileAccessError},
    {ENFILE, kPathFileAccessError},
    // Another program holds the file (a lease, a mandatory lock, a running
    // program).
    {EAGAIN, kPermissionDenied},
    {ETXTBSY, kPermissionDenied},
};

// A file the system refuses to open, or a write-protected medium.
constexpr ErrorMessage kOpenErrors[] = {
    {EACCES, kPermissionDenied},
    {EPERM, kPermissionDenied},
    {EROFS, kPermissionDenied},
};

// A file to load that is not there, or that the system refuses to open.
constexpr ErrorMessage kLoadErrors[] = {
    {ENOENT, kFileNotFound},
    {ENOTDIR, kFileNotFound},
    {EACCES, kPermissionDenied},
    {EPERM, kPermissionDenied},
};

// A folder that refuses a new file is a path error; only a write-protected
// medium is "Permission denied".
constexpr ErrorMessage kCreateErrors[] = {
    {EROFS, kPermissionDenied},
};

// A refused read (a folder, a handle not meant for reading) is a path
// error; every other failure of a read is the device's.
constexpr ErrorMessage kReadErrors[] = {
    {EBADF, kPathFileAccessError},  {EINVAL, kPathFileAccessError},
    {EISDIR, kPathFileAccessError}, {ESPIPE, kPathFileAccessError},
    {EACCES, kPathFileAccessError}, {EPERM, kPathFileAccessError},
};

struct StepMessages {
  std::span<const ErrorMessage> errors;
  std::string_view otherwise;
};

StepMessages MessagesOf(FileStep step) {
  switch (step) {
    case FileStep::kOpen:
      return {kOpenErrors, kPathFileAccessError};
    case FileStep::kCreate:
      return {kCreateErrors, kPathFileAccessError};
    case FileStep::kLoad:
      return {kLoadErrors, kPathFileAccessError};
    case FileStep::kList:
      return {{}, kPathFileAccessError};
    case FileStep::kRead:
      return {kReadErrors, kDeviceIoError};
  }
  return {{}, kPathFileAccessError};
}

}  // namespace

std::string_view MessageForError(int error, FileStep step) {
  for (const ErrorMessage& entry : kDeviceErrors) {
    if (entry.error == error) return entry.message;
  }
  const StepMessages step_messages = MessagesOf(step);
  for (const ErrorMessage& entry : step_messages.errors) {
    if (entry.error == error) return entry.message;
  }
  return step_messages.otherwise;
}

}  // namespace quirnaldo
