// The run-time messages of the file operations (the record files, the
// start-up picture), and the operating system's errors mapped onto them.
#ifndef QUIRNALDO_CONSOLE_FILE_ERROR_H_
#define QUIRNALDO_CONSOLE_FILE_ERROR_H_

#include <string_view>

namespace quirnaldo {

inline constexpr std::string_view kFileNotFound = "File not found";
inline constexpr std::string_view kBadRecordNumber = "Bad record number";
inline constexpr std::string_view kFieldOverflow = "FIELD overflow";
inline constexpr std::string_view kIllegalFunctionCall =
    "Illegal function call";
inline constexpr std::string_view kPermissionDenied = "Permission denied";
inline constexpr std::string_view kPathFileAccessError =
    "Path/File access error";
inline constexpr std::string_view kDiskNotReady = "Disk not ready";
inline constexpr std::string_view kDiskMediaError = "Disk-media error";
inline constexpr std::string_view kDeviceIoError = "Device I/O error";

// What the program was doing when the system refused.
enum class FileStep {
  kOpen,    // opening an existing file, for reading and writing or reading
  kCreate,  // creating a missing file, empty
  kLoad,    // opening for reading a file that must be there (the picture)
  kList,    // looking through the current folder for a name in other case
  kRead,    // reading a record or the picture
};

// The message for the `errno` value `error` met during `step`.
std::string_view MessageForError(int error, FileStep step);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_FILE_ERROR_H_
