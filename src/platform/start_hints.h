// The lines the terminal host writes on standard error, once the terminal is
// restored or before it is touched, so that a first mistake is explained:
// the data files a run missed or created, and a terminal that cannot show
// the screen.
#ifndef QUIRNALDO_PLATFORM_START_HINTS_H_
#define QUIRNALDO_PLATFORM_START_HINTS_H_

#include <filesystem>
#include <string>
#include <system_error>

#include "console/file_notes.h"

namespace quirnaldo {

// The current folder as the notes name it: `folder` quoted, or, when the
// system could not name it (`error`), what became of it.
std::string FolderInNotes(const std::filesystem::path& folder,
                          std::error_code error);

// One line for the file whose absence ended the run, naming the folder
// (`where`, as FolderInNotes gives it) and how to start right; one line for
// the files created empty. Empty when the notes hold neither.
std::string FileNotesMessage(const FileNotes& notes, const std::string& where);

// The refusal of a terminal of type `term` that cannot place the cursor.
std::string CursorlessTerminalMessage(const std::string& term);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_START_HINTS_H_
