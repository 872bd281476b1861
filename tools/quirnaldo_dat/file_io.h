// Whole-file reading and the atomic writing of the data files: a build that
// fails half-way never leaves a cut file behind.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_FILE_IO_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_FILE_IO_H_

#include <filesystem>
#include <string>
#include <string_view>

namespace quirnaldo::data {

// Reads the whole file into `contents`; on failure returns false and says
// why in `error`.
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents,
                   std::string& error);

// Writes `contents` to a temporary file beside `path`, flushes it to disk
// and renames it over `path`. On failure removes the temporary file and
// throws FatalError.
void WriteFileAtomically(const std::filesystem::path& path,
                         std::string_view contents);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_FILE_IO_H_
