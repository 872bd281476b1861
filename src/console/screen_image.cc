#include "console/screen_image.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

#include "console/fatal_error.h"
#include "console/file_error.h"
#include "console/ordinary_file.h"

namespace quirnaldo {

namespace {

constexpr ErrorSite kOpenSite{"PICTURE", 0x1400, 0x0012};
constexpr ErrorSite kReadSite{"PICTURE", 0x1400, 0x0058};
constexpr ErrorSite kShortSite{"PICTURE", 0x1400, 0x0086};
constexpr ErrorSite kNotAFileSite{"PICTURE", 0x1400, 0x001C};

constexpr const char* kBadFileMode = "Bad file mode";

[[noreturn]] void Fail(int error, FileStep step, ErrorSite site) {
  throw FatalError(std::string(MessageForError(error, step)), site);
}

// A missing file is named in the error, so that the user can be told what
// to put where.
[[noreturn]] void FailToOpen(int error, const std::string& name) {
  if (error == ENOENT)
    throw FatalError(std::string(kFileNotFound), kOpenSite, name);
  Fail(error, FileStep::kLoad, kOpenSite);
}

[[noreturn]] void NotAFile() {
  throw FatalError(std::string(kPathFileAccessError), kNotAFileSite);
}

// The file, open for reading only, closed on every way out.
class ReadOnlyFile {
 public:
  // Only an ordinary file is a picture: a device, a FIFO or a folder of
  // that name is refused.
  explicit ReadOnlyFile(const std::string& name) {
    const OpenedFile opened = OpenOrdinaryFile(name);
    if (!opened.ordinary) NotAFile();
    if (opened.descriptor < 0) FailToOpen(opened.error, name);
    fd_ = opened.descriptor;
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile() { ::close(fd_); }

  // Reads up to `size` bytes; fewer only at the end of the file.
  size_t Read(uint8_t* into, size_t size) {
    size_t done = 0;
    while (done < size) {
      const ssize_t got = ::read(fd_, into + done, size - done);
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        Fail(errno, FileStep::kRead, kReadSite);
      }
      done += static_cast<size_t>(got);
    }
    return done;
  }

 private:
  int fd_ = -1;
};

uint16_t Word(const std::array<uint8_t, kScreenImageHeaderBytes>& header,
              size_t at) {
  return static_cast<uint16_t>(header[at] | header[at + 1] << 8);
}

// Stores a data byte at a PC memory address when the address lies in the
// picture memory; nothing else of the PC's memory exists here.
void StoreAt(PictureMemory& picture, uint32_t address, uint8_t byte) {
  if (address < kPictureMemoryAddress) return;
  const uint32_t offset = address - kPictureMemoryAddress;
  if (offset < PictureMemory::kBytes) picture.Store(offset, byte);
}

}  // namespace

void LoadScreenImage(TextScreen& screen, std::string_view file_name) {
  ReadOnlyFile file{std::string(file_name)};
  std::array<uint8_t, kScreenImageHeaderBytes> header{};
  if (file.Read(header.data(), header.size()) < header.size()) {
    throw FatalError(kBadFileMode, kShortSite);
  }
  // Byte 0 identifies the format; its value does not matter.
  const uint32_t start = uint32_t{Word(header, 1)} * 16 + Word(header, 3);
  const size_t length = Word(header, 5);

  std::array<uint8_t, 4096> chunk;
  size_t copied = 0;
  while (copied < length) {
    const size_t wanted = std::min(chunk.size(), length - copied);
    const size_t got = file.Read(chunk.data(), wanted);
    for (size_t k = 0; k < got; ++k) {
      StoreAt(screen.picture(), start + static_cast<uint32_t>(copied + k),
              chunk[k]);
    }
    copied += got;
    if (got < wanted) throw FatalError(kBadFileMode, kShortSite);
  }
}

}  // namespace quirnaldo
