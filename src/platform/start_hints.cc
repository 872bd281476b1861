#include "platform/start_hints.h"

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

std::string FileNotesMessage(const FileNotes& notes,
                             const std::string& folder) {
  std::string message;
  if (notes.missing()) {
    message += "quirnaldo: " + *notes.missing() + " was not found in " +
               folder +
               "; start the installed 'quirnaldo', or 'make run' in the source "
               "folder\n";
  }
  if (!notes.created().empty()) {
    const bool one = notes.created().size() == 1;
    message += "quirnaldo: " + Listed(notes.created()) +
               (one ? " was" : " were") + " missing from " + folder +
               (one ? " and was" : " and were") + " created empty\n";
  }
  return message;
}

std::string CursorlessTerminalMessage(const std::string& term) {
  return "quirnaldo: the terminal '" + term +
         "' cannot place the cursor; Quirnaldo needs a full-screen terminal "
         "of at least 80x25 (TERM naming its type, such as xterm-256color)\n";
}

}  // namespace quirnaldo
