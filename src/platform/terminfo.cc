/*
 * Finds a terminal's compiled description on disk and reads two facts out of its bytes.
 * DescribeTerminal has FindEntry try the given directories in order, then hands the loaded bytes
 * to MaxColorsOfEntry and EntryMovesCursor. Both go through HeaderOf, which checks the magic
 * number and the section sizes and works out where the numbers start. Comparing offsets with the
 * real length of the entry is left to these two, so each checks its own offset before it reads
 * there.
 */
#include "platform/terminfo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console/ordinary_file.h"

namespace quirnaldo {

namespace {

constexpr int kLegacyMagic = 0432;     // 16-bit numbers
constexpr int kExtendedMagic = 01036;  // 32-bit numbers
constexpr int kHeaderShorts = 6;
constexpr int kMaxColorsIndex = 13;
constexpr int kCursorAddressIndex = 10;  // `cup`, the string capability
// A compiled entry is a few kilobytes; anything far larger is not one.
constexpr size_t kLargestEntry = 1 << 20;

constexpr const char* kSystemDirectories[] = {
    "/etc/terminfo",
    "/lib/terminfo",
    "/usr/share/terminfo",
    "/usr/lib/terminfo",
    "/usr/local/share/terminfo",
};

// Callers make sure that two bytes exist at `at`. The result is signed: the bytes FF FF give
// 65535, which becomes -1.
int LittleEndian16(std::string_view bytes, size_t at) {
  const int value = static_cast<uint8_t>(bytes[at]) |
                    (static_cast<uint8_t>(bytes[at + 1]) << 8);
  return value >= 0x8000 ? value - 0x10000 : value;
}

// Gathers the bits unsigned from the highest byte down, since shifting a signed value into its
// sign bit could overflow; FF FF FF FF ends as -1.
int32_t LittleEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  }
  return static_cast<int32_t>(value);
}

// Only an ordinary file counts, so that a FIFO or a device put where an
// entry belongs cannot hold up the start.
std::optional<std::string> ReadSmallFile(const std::string& path) {
  const OpenedFile opened = OpenOrdinaryFile(path);
  if (opened.descriptor < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat status {};
  if (fstat(opened.descriptor, &status) == 0 &&
      static_cast<size_t>(status.st_size) <= kLargestEntry) {
    bytes.emplace();
    char buffer[4096];
    for (;;) {
      const ssize_t got = read(opened.descriptor, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        bytes.reset();
        break;
      }
      if (got == 0) break;
      bytes->append(buffer, static_cast<size_t>(got));
      // The file may have grown since fstat, so the bytes really read are held to the same limit.
      if (bytes->size() > kLargestEntry) {
        bytes.reset();
        break;
      }
    }
  }
  close(opened.descriptor);
  return bytes;
}

void AddSystemDirectories(std::vector<std::string>& directories) {
  for (const char* directory : kSystemDirectories) {
    directories.emplace_back(directory);
  }
}

// Where the sections of a compiled entry start.
struct EntryHeader {
  size_t numbers_at;
  int numbers;
  size_t number_width;
  int strings;
};

std::optional<EntryHeader> HeaderOf(std::string_view entry) {
  if (entry.size() < kHeaderShorts * 2) return std::nullopt;
  const int magic = LittleEndian16(entry, 0);
  if (magic != kLegacyMagic && magic != kExtendedMagic) return std::nullopt;
  const int names_size = LittleEndian16(entry, 2);
  const int booleans = LittleEndian16(entry, 4);
  const int numbers = LittleEndian16(entry, 6);
  const int strings = LittleEndian16(entry, 8);
  if (names_size < 0 || booleans < 0 || numbers < 0 || strings < 0) {
    return std::nullopt;
  }
  // The names and the booleans follow the 12-byte header: sizes of 21 and 38 end at 71, so the
  // numbers start at 72.
  size_t at = kHeaderShorts * 2 + names_size + booleans;
  if (at % 2 != 0) ++at;  // numbers start on an even byte
  return EntryHeader{at, numbers, magic == kLegacyMagic ? 2u : 4u, strings};
}

// The first entry for `term` found in `directories`.
std::optional<std::string> FindEntry(
    const std::string& term, const std::vector<std::string>& directories) {
  if (term.empty() || term[0] == '.' || term.find('/') != std::string::npos) {
    return std::nullopt;
  }
  // Room for two digits and the closing NUL: "xterm" is looked for under "x" first, then under
  // "78".
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<uint8_t>(term[0]));
  // Entries live under their first letter, or its hex code on some systems.
  const std::string subdirectories[] = {std::string(1, term[0]), hex};
  for (const std::string& directory : directories) {
    for (const std::string& subdirectory : subdirectories) {
      // A file that cannot be read counts as not found and the search goes on; the first one read
      // ends it, even if its bytes prove invalid later.
      if (auto entry =
              ReadSmallFile(directory + "/" + subdirectory + "/" + term)) {
        return entry;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> MaxColorsOfEntry(std::string_view entry) {
  const std::optional<EntryHeader> header = HeaderOf(entry);
  if (!header) return std::nullopt;
  // A description that gives no count describes a terminal without colours.
  if (header->numbers <= kMaxColorsIndex) return 0;
  const size_t width = header->number_width;
  // With 2-byte numbers from 72 on, this is 72 + 13 * 2 = 98.
  const size_t at = header->numbers_at + kMaxColorsIndex * width;
  if (at + width > entry.size()) return std::nullopt;
  const int value = width == 2 ? LittleEndian16(entry, at)
                               : static_cast<int>(LittleEndian32(entry, at));
  // Negative values mean absent or cancelled: no colours either.
  return value < 0 ? 0 : value;
}

std::vector<std::string> TerminfoDirectories() {
  std::vector<std::string> directories;
  if (const char* terminfo = std::getenv("TERMINFO"); terminfo && *terminfo) {
    directories.emplace_back(terminfo);
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    directories.push_back(std::string(home) + "/.terminfo");
  }
  if (const char* dirs = std::getenv("TERMINFO_DIRS"); dirs && *dirs) {
    std::string_view rest = dirs;
    // At the last part `colon` is npos, and substr takes all that is left. "/a::/b" adds /a, the
    // system folders and /b; "/a:" ends in an empty part, which adds the system folders too.
    for (;;) {
      const size_t colon = rest.find(':');
      const std::string_view part = rest.substr(0, colon);
      if (part.empty()) {
        AddSystemDirectories(directories);
      } else {
        directories.emplace_back(part);
      }
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  // This can list the system folders twice, which only repeats failed tries, as the search stops
  // at the first entry.
  AddSystemDirectories(directories);
  return directories;
}

std::optional<bool> EntryMovesCursor(std::string_view entry) {
  const std::optional<EntryHeader> header = HeaderOf(entry);
  if (!header) return std::nullopt;
  if (header->strings <= kCursorAddressIndex) return false;
  // String offsets follow the numbers and take 2 bytes in either format. With 15 numbers of 2
  // bytes from 72 on, they start at 102 and `cup` is at 122.
  const size_t at = header->numbers_at +
                    header->numbers * header->number_width +
                    kCursorAddressIndex * 2;
  if (at + 2 > entry.size()) return std::nullopt;
  // Negative offsets mean absent or cancelled.
  return LittleEndian16(entry, at) >= 0;
}

TerminalDescription DescribeTerminal(
    const std::string& term, const std::vector<std::string>& directories) {
  const std::optional<std::string> entry = FindEntry(term, directories);
  if (!entry) return {};
  return {MaxColorsOfEntry(*entry), EntryMovesCursor(*entry)};
}

}  // namespace quirnaldo
