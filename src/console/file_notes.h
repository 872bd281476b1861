// What a run found out about its data files, kept for the host to tell the
// user once the terminal is its own again: the files it had to create empty,
// and the file whose absence ended it. The host owns one; the Console carries
// it to the screens that open files.
#ifndef QUIRNALDO_CONSOLE_FILE_NOTES_H_
#define QUIRNALDO_CONSOLE_FILE_NOTES_H_

#include <optional>
#include <string>
#include <vector>

namespace quirnaldo {

class FileNotes {
 public:
  // A missing file was created empty; each name is kept once.
  void NoteCreated(const std::string& name);
  void NoteMissing(const std::string& name) { missing_ = name; }

  const std::vector<std::string>& created() const { return created_; }
  const std::optional<std::string>& missing() const { return missing_; }

 private:
  std::vector<std::string> created_;
  std::optional<std::string> missing_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_FILE_NOTES_H_
