// A private temporary folder made the current folder for the whole fuzz run,
// so the targets that read files write their inputs there.
#ifndef QUIRNALDO_FUZZ_FUZZ_FOLDER_H_
#define QUIRNALDO_FUZZ_FUZZ_FOLDER_H_

#include <string>
#include <string_view>

namespace quirnaldo::fuzz {

// Makes the folder (under TMPDIR, else /tmp) and enters it; the folder is
// removed when the process ends. Any failure aborts the run.
void EnterFuzzFolder();

// Replaces the file `name` of the current folder with `bytes`.
void WriteWholeFile(const std::string& name, std::string_view bytes);
// Removes the file `name` of the current folder, if there is one.
void RemoveFile(const std::string& name);
// The bytes of the file `name` of the current folder.
std::string ReadWholeFile(const std::string& name);

}  // namespace quirnaldo::fuzz

#endif  // QUIRNALDO_FUZZ_FUZZ_FOLDER_H_
