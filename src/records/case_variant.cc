/*
 * Reads the names in the current folder from start to end and keeps the smallest one that matches
 * the wanted name in all but case. FindCaseVariant draws them from a FolderReader until Next gives
 * none; a failed open or read throws FatalError instead.
 */
#include "records/case_variant.h"

#include <dirent.h>

#include <cerrno>
#include <string>

#include "console/fatal_error.h"
#include "console/file_error.h"

namespace quirnaldo {

namespace {

constexpr ErrorSite kOpenFolderSite{"RECFILE", 0x2000, 0x0300};
constexpr ErrorSite kReadFolderSite{"RECFILE", 0x2000, 0x0320};

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Closes the folder however the search ends.
class FolderReader {
 public:
  FolderReader() : folder_(opendir(".")) {
    if (folder_ == nullptr) {
      throw FatalError(std::string(MessageForError(errno, FileStep::kList)),
                       kOpenFolderSite);
    }
  }
  ~FolderReader() { closedir(folder_); }
  FolderReader(const FolderReader&) = delete;
  FolderReader& operator=(const FolderReader&) = delete;

  // The next name, or none at the end of the folder.
  std::optional<std::string> Next() {
    // readdir returns null both at the end and on failure; only errno tells them apart, so it must
    // be 0 beforehand.
    errno = 0;
    const dirent* entry = readdir(folder_);
    if (entry != nullptr) return std::string(entry->d_name);
    if (errno != 0) {
      throw FatalError(std::string(MessageForError(errno, FileStep::kList)),
                       kReadFolderSite);
    }
    return std::nullopt;
  }

 private:
  DIR* folder_;
};

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::optional<std::string> FindCaseVariant(std::string_view name) {
  FolderReader folder;
  std::optional<std::string> found;
  while (std::optional<std::string> entry = folder.Next()) {
    if (*entry == name || !SameNameIgnoringCase(*entry, name)) continue;
    // Folder order is arbitrary, so the smallest name is kept: "Frutta.dat" wins over
    // "frutta.dat", as 'F' is 0x46 and 'f' is 0x66.
    if (!found || *entry < *found) found = std::move(entry);
  }
  return found;
}

}  // namespace quirnaldo
