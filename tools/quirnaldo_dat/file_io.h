// Whole-file reading of the tool's inputs and the atomic writing of its
// outputs: a build that fails half-way never leaves a cut file behind.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_FILE_IO_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_FILE_IO_H_

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quirnaldo::data {

// No source or data file comes near this; a larger input is a mistake.
inline constexpr size_t kLargestInput = size_t{64} << 20;

// Reads the whole file into `contents`; on failure returns false and says
// why in `error`. Only an ordinary file is read, as the program reads its
// own files: a FIFO, a device or a folder of that name is refused unopened.
// So is a file of more than kLargestInput bytes.
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents,
                   std::string& error);

// Writes `contents` to a temporary file beside `path`, flushes it to disk
// and renames it over `path`. On failure removes the temporary file and
// throws FatalError.
void WriteFileAtomically(const std::filesystem::path& path,
                         std::string_view contents);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_FILE_IO_H_
