/*
 * Opens a path for reading only if it is a regular file, checked by name before the open and by
 * descriptor after it.
 */
#include "console/ordinary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quirnaldo {

OpenedFile OpenOrdinaryFile(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return {-1, errno, true};
  if (!S_ISREG(status.st_mode)) return {-1, 0, false};
  int descriptor;
  do {
    descriptor =
        open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return {-1, errno, true};
  if (fstat(descriptor, &status) != 0) {
    // Saved first, because close may change errno.
    const int error = errno;
    close(descriptor);
    return {-1, error, true};
  }
  // The name may have been given to something else since the first check.
  if (!S_ISREG(status.st_mode)) {
    close(descriptor);
    return {-1, 0, false};
  }
  return {descriptor, 0, true};
}

}  // namespace quirnaldo
