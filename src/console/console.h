// What every screen draws on and reads from.
#ifndef QUIRNALDO_CONSOLE_CONSOLE_H_
#define QUIRNALDO_CONSOLE_CONSOLE_H_

#include "console/file_notes.h"
#include "console/key_reader.h"
#include "console/text_screen.h"

namespace quirnaldo {

struct Console {
  TextScreen& screen;
  KeyReader& keys;
  FileNotes& files;
};

// A whole program run on a console, returning its exit status; a host runs
// one without knowing what it shows.
using ConsoleProgram = int (*)(Console&);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_CONSOLE_H_
