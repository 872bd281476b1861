// The picture loader on any file: it stores exactly the data bytes that its
// header aims at the picture memory, touches nothing else, and reports
// "Bad file mode" exactly when the file is shorter than its header or than
// the length the header announces.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/fatal_error.h"
#include "console/picture_memory.h"
#include "console/screen_image.h"
#include "console/text_screen.h"
#include "fuzz_folder.h"
#include "fuzz_input.h"

namespace quirnaldo::fuzz {
namespace {

constexpr const char* kImageName = "PICTURE.SCR";
using Memory = std::array<uint8_t, PictureMemory::kBytes>;

// Memory that already holds something, so that a stray store shows.
Memory FilledMemory() {
  Memory memory;
  for (size_t i = 0; i < memory.size(); ++i) {
    memory[i] = static_cast<uint8_t>(i * 7 + 3);
  }
  return memory;
}

struct Expected {
  Memory memory;
  bool bad_file_mode;
};

// What loading `file` into `before` must give, worked out from the header
// as the PC would address memory: segment * 16 + offset, then one byte up
// for each data byte.
Expected ExpectedLoad(std::string_view file, const Memory& before) {
  Expected expected{before, false};
  if (file.size() < kScreenImageHeaderBytes) {
    expected.bad_file_mode = true;
    return expected;
  }
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(file[at]); };
  const uint32_t segment = byte(1) | byte(2) << 8;
  const uint32_t offset = byte(3) | byte(4) << 8;
  const size_t length = byte(5) | byte(6) << 8;
  const std::string_view data = file.substr(kScreenImageHeaderBytes);
  expected.bad_file_mode = data.size() < length;
  const uint32_t first = segment * 16 + offset;
  for (size_t k = 0; k < length && k < data.size(); ++k) {
    const uint32_t address = first + static_cast<uint32_t>(k);
    if (address >= kPictureMemoryAddress &&
        address - kPictureMemoryAddress < PictureMemory::kBytes) {
      expected.memory[address - kPictureMemoryAddress] =
          static_cast<uint8_t>(data[k]);
    }
  }
  return expected;
}

void CheckLoad(std::string_view file) {
  const std::string path = InFuzzFolder(kImageName);
  WriteWholeFile(path, file);
  TextScreen screen;
  screen.SetGraphicsMode();
  const Memory before = FilledMemory();
  for (size_t i = 0; i < before.size(); ++i)
    screen.picture().Store(i, before[i]);
  const auto cells_before = screen.cells();

  std::optional<std::string> failure;
  try {
    LoadScreenImage(screen, path);
  } catch (const FatalError& error) {
    failure = error.message();
  }

  const Expected expected = ExpectedLoad(file, before);
  Require(screen.picture().bytes() == expected.memory,
          "the picture memory holds exactly the data aimed at it");
  Require(failure.has_value() == expected.bad_file_mode,
          "the load fails exactly when the file is short");
  Require(!failure || *failure == "Bad file mode",
          "a short file is reported as \"Bad file mode\"");
  Require(screen.cells() == cells_before && screen.cursor_row() == 1 &&
              screen.cursor_column() == 1,
          "loading a picture leaves the text cells and the cursor alone");
}

}  // namespace
}  // namespace quirnaldo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quirnaldo::fuzz::CheckLoad(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
