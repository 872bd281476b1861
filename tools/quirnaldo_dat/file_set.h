// Files replaced together, as the data files must be: the program reads all
// five as one set, so a build either puts every file in place or leaves
// every old one as it was.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_FILE_SET_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_FILE_SET_H_

#include <filesystem>
#include <string>
#include <vector>

namespace quirnaldo::data {

struct FileToWrite {
  std::filesystem::path path;
  std::string contents;
};

// Writes each file whole to a temporary file beside its place and flushes
// it to disk; once all are written, renames them into place one by one,
// each old file kept under a second name until every new one is in place.
// When any step fails, the files already placed are put back as they were,
// every temporary is removed and FatalError says what failed.
void WriteFilesTogether(const std::vector<FileToWrite>& files);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_FILE_SET_H_
