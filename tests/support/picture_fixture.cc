/*
 * Builds saved picture images in memory and puts them into a temporary folder that can be made the
 * current one. Both folder classes undo their work in the destructor, where errors are dropped
 * because throwing there would end the process.
 */
#include "support/picture_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace quirnaldo::testing {

TempFolder::TempFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "picture-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so the real name is in `pattern` only after the call.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder");
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name,
                                        std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Catches a failed open too, since writing to an unopened stream leaves it in a failed state.
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

CurrentFolder::CurrentFolder(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

std::string ScreenImageBytes(uint16_t segment, uint16_t offset, uint16_t length,
                             std::string_view data) {
  std::string bytes;
  bytes += static_cast<char>(0xFD);
  // Low byte first: 0xB800 becomes 00 B8, and 16384 (0x4000) becomes 00 40.
  for (uint16_t word : {segment, offset, length}) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
  }
  bytes += data;
  return bytes;
}

std::string PatternedPictureData() {
  std::string data(16384, '\0');
  for (size_t i = 0; i < data.size(); ++i) {
    // Neighbours differ by 7, or by 8 where a block of 256 begins. Without i / 256 all blocks
    // would be alike; with it byte 0 is 0 and byte 256 is 1.
    data[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  }
  return data;
}

}  // namespace quirnaldo::testing
