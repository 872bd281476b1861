/*
 * Checks which message MessageForError chooses for a system error number. The step matters as much
 * as the number: EACCES is "Permission denied" when opening or loading but "Path/File access
 * error" when creating or listing, and ENOENT is "File not found" only for kLoad, not for kOpen.
 */
#include "console/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace quirnaldo {
namespace {

TEST(FileErrorTest, SystemErrorsMapToTheRunTimeMessages) {
  struct Case {
    int error;
    FileStep step;
    std::string_view message;
  };
  // Errors that appear with several steps show where the step decides. EROFS stays "Permission
  // denied" even for kCreate, unlike EACCES and EPERM, while EIO gives "Device I/O error" for
  // opening, reading and loading alike. ENOMEDIUM and EMEDIUMTYPE are Linux error numbers, so this
  // table needs a system that defines them.
  const Case cases[] = {
      {EACCES, FileStep::kOpen, "Permission denied"},
      {EPERM, FileStep::kOpen, "Permission denied"},
      {EROFS, FileStep::kOpen, "Permission denied"},
      {EAGAIN, FileStep::kOpen, "Permission denied"},
      {EROFS, FileStep::kCreate, "Permission denied"},
      {EACCES, FileStep::kCreate, "Path/File access error"},
      {EPERM, FileStep::kCreate, "Path/File access error"},
      {ENOSPC, FileStep::kCreate, "Path/File access error"},
      {EISDIR, FileStep::kOpen, "Path/File access error"},
      {ENOTDIR, FileStep::kOpen, "Path/File access error"},
      {ELOOP, FileStep::kOpen, "Path/File access error"},
      {EMFILE, FileStep::kOpen, "Path/File access error"},
      {ENFILE, FileStep::kCreate, "Path/File access error"},
      {EACCES, FileStep::kList, "Path/File access error"},
      {EBADF, FileStep::kRead, "Path/File access error"},
      {EISDIR, FileStep::kRead, "Path/File access error"},
      {EINVAL, FileStep::kRead, "Path/File access error"},
      {EAGAIN, FileStep::kRead, "Permission denied"},
      {EIO, FileStep::kOpen, "Device I/O error"},
      {EIO, FileStep::kRead, "Device I/O error"},
      {EOVERFLOW, FileStep::kRead, "Device I/O error"},
      {ENXIO, FileStep::kOpen, "Disk not ready"},
      {ENODEV, FileStep::kRead, "Disk not ready"},
      {ENOMEDIUM, FileStep::kCreate, "Disk not ready"},
      {EMEDIUMTYPE, FileStep::kOpen, "Disk-media error"},
      {EMEDIUMTYPE, FileStep::kRead, "Disk-media error"},
      {ENOENT, FileStep::kLoad, "File not found"},
      {ENOTDIR, FileStep::kLoad, "File not found"},
      {EACCES, FileStep::kLoad, "Permission denied"},
      {EPERM, FileStep::kLoad, "Permission denied"},
      {ELOOP, FileStep::kLoad, "Path/File access error"},
      {EIO, FileStep::kLoad, "Device I/O error"},
      {ENXIO, FileStep::kLoad, "Disk not ready"},
      {ENOENT, FileStep::kOpen, "Path/File access error"},
  };
  for (const Case& c : cases) {
    // Both the error and the step are printed, since neither identifies a row on its own.
    EXPECT_EQ(MessageForError(c.error, c.step), c.message)
        << std::strerror(c.error) << " at step " << static_cast<int>(c.step);
  }
}

}  // namespace
}  // namespace quirnaldo
