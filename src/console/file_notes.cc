/*
 * Notes each created file's name once, in order of first mention.
 */
#include "console/file_notes.h"

#include <algorithm>

namespace quirnaldo {

void FileNotes::NoteCreated(const std::string& name) {
  if (std::find(created_.begin(), created_.end(), name) == created_.end()) {
    created_.push_back(name);
  }
}

}  // namespace quirnaldo
