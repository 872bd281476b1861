/*
 * Words the notes that explain a failed or incomplete start. FolderInNotes gives the folder as a
 * phrase, which FileNotesMessage sets into its sentences unchanged. These functions only return
 * text; writing it out is left to the caller.
 */
#include "platform/start_hints.h"

#include "console/quoted_text.h"

namespace quirnaldo {

namespace {

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

}  // namespace

std::string FolderInNotes(const std::filesystem::path& folder,
                          std::error_code error) {
  // `folder` is used only when there is no error; otherwise the phrase describes the problem
  // instead.
  if (!error) return Quoted(folder.string());
  // The system cannot name a folder that was removed while it was current.
  if (error == std::errc::no_such_file_or_directory) {
    return "the current folder, which no longer exists";
  }
  return "the current folder (its name cannot be read: " + error.message() +
         ")";
}

// The two notes are independent: either, both or neither may appear, each ending its own line.
std::string FileNotesMessage(const FileNotes& notes, const std::string& where) {
  std::string message;
  if (notes.missing()) {
    message += "quirnaldo: " + *notes.missing() + " was not found in " + where +
               "; start the installed 'quirnaldo', or 'make run' in the source "
               "folder\n";
  }
  if (!notes.created().empty()) {
    // Chooses the verbs: "A was missing from X and was created empty", but "A, B were missing from
    // X and were created empty".
    const bool one = notes.created().size() == 1;
    message += "quirnaldo: " + Listed(notes.created()) +
               (one ? " was" : " were") + " missing from " + where +
               (one ? " and was" : " and were") + " created empty\n";
  }
  return message;
}

std::string CursorlessTerminalMessage(const std::string& term) {
  return "quirnaldo: the terminal " + Quoted(term) +
         " cannot place the cursor; Quirnaldo needs a full-screen terminal "
         "of at least 80x25 (TERM naming its type, such as xterm-256color)\n";
}

}  // namespace quirnaldo
