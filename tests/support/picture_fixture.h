// Picture files for the tests: a temporary folder, a way to make it the
// current one, and saved memory images built byte by byte.
#ifndef QUIRNALDO_TESTS_SUPPORT_PICTURE_FIXTURE_H_
#define QUIRNALDO_TESTS_SUPPORT_PICTURE_FIXTURE_H_

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quirnaldo::testing {

// A new empty folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  // Writes a file of exactly `bytes`; returns its path.
  std::filesystem::path Write(std::string_view name,
                              std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// Makes `folder` the current folder until it goes out of scope.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder);
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;
  ~CurrentFolder();

 private:
  std::filesystem::path previous_;
};

// A saved memory image: identification byte 0xFD, segment, offset and
// length little-endian, then `data` (which may be shorter or longer than
// `length`).
std::string ScreenImageBytes(uint16_t segment, uint16_t offset, uint16_t length,
                             std::string_view data);

// 16,384 bytes of picture memory in which every byte differs from its
// neighbours, so that a misplaced byte shows.
std::string PatternedPictureData();

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_PICTURE_FIXTURE_H_
