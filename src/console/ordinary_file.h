// Opening a file the program only reads (a data file, the start-up picture,
// a terminal description): only an ordinary file is ever opened.
#ifndef QUIRNALDO_CONSOLE_ORDINARY_FILE_H_
#define QUIRNALDO_CONSOLE_ORDINARY_FILE_H_

#include <string>

namespace quirnaldo {

struct OpenedFile {
  int descriptor = -1;   // -1 when not opened
  int error = 0;         // errno, when the system refused
  bool ordinary = true;  // false: a folder, a FIFO, a device of that name
};

// `path` opened for reading only, without blocking, closed on exec. It is
// looked at before it is opened, so that no FIFO's writer is released and no
// device or terminal is opened, and the opened file again after.
OpenedFile OpenOrdinaryFile(const std::string& path);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_ORDINARY_FILE_H_
