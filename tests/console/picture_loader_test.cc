/*
 * Tests loading a saved screen image into the picture memory. ScreenImageBytes builds a file from
 * a segment, an offset, a length and data, the fixture writes and loads it, and Stored or
 * NothingStored then shows what reached the memory. The data lands where its PC address falls
 * within the 16384 bytes from segment 0xB800, and the rest is dropped without an error. A missing,
 * cut or unsuitable file raises a FatalError, whose message FatalMessage returns for comparison.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "console/fatal_error.h"
#include "console/screen_image.h"
#include "support/picture_fixture.h"

namespace quirnaldo {
namespace {

using ::quirnaldo::testing::PatternedPictureData;
using ::quirnaldo::testing::ScreenImageBytes;
using ::quirnaldo::testing::TempFolder;

constexpr uint16_t kPictureSegment = 0xB800;

// The message of the FatalError `load` raises, or "" when it raises none.
template <typename Load>
std::string FatalMessage(Load load) {
  // Only FatalError is turned into text; another exception passes through and fails the test.
  try {
    load();
  } catch (const FatalError& error) {
    return error.message();
  }
  return "";
}

class LoadScreenImageTest : public ::testing::Test {
 protected:
  // Returns the error message, or "" when the load succeeds.
  std::string Load(const std::string& bytes) {
    const auto file = folder_.Write("picture.scr", bytes);
    return FatalMessage([&] { LoadScreenImage(screen_, file.string()); });
  }
  std::string Stored(size_t from, size_t count) const {
    std::string bytes;
    for (size_t i = from; i < from + count; ++i) {
      bytes += static_cast<char>(screen_.picture().Byte(i));
    }
    return bytes;
  }
  // Relies on picture memory that starts as zeros, so it can't notice stored zero bytes.
  bool NothingStored() const {
    for (uint8_t byte : screen_.picture().bytes()) {
      if (byte != 0) return false;
    }
    return true;
  }

  // Folder and screen are created anew for each test, so no file or picture carries over.
  TempFolder folder_;
  TextScreen screen_;
};

TEST_F(LoadScreenImageTest, AWholeImageFillsThePictureMemory) {
  const std::string data = PatternedPictureData();
  EXPECT_EQ(Load(ScreenImageBytes(kPictureSegment, 0, 16384, data)), "");
  EXPECT_EQ(Stored(0, 16384), data);
}

TEST_F(LoadScreenImageTest, TheIdentificationByteDoesNotMatter) {
  std::string bytes = ScreenImageBytes(kPictureSegment, 0, 3, "abc");
  bytes[0] = 0x00;
  EXPECT_EQ(Load(bytes), "");
  EXPECT_EQ(Stored(0, 3), "abc");
}

TEST_F(LoadScreenImageTest, BytesBehindTheLengthAreIgnored) {
  EXPECT_EQ(Load(ScreenImageBytes(kPictureSegment, 100, 4, "abcdefgh")), "");
  // Looks at bytes 99 to 104, one on each side of the four that were loaded, to show that neither
  // neighbour was touched.
  EXPECT_EQ(Stored(99, 6), std::string("\0abcd\0", 6));
}

TEST_F(LoadScreenImageTest, MissingFileIsFileNotFound) {
  EXPECT_EQ(FatalMessage([&] {
              LoadScreenImage(screen_, (folder_.path() / "none.scr").string());
            }),
            "File not found");
}

struct ShortCase {
  const char* name;
  // Six bytes are still too few for a whole header.
  size_t bytes;  // how much of the header arrives
};

class ShortHeaderTest : public LoadScreenImageTest,
                        public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortHeaderTest, IsBadFileMode) {
  // Length 0 means that no data is expected, so the error can only come from the cut header.
  const std::string whole = ScreenImageBytes(kPictureSegment, 0, 0, "");
  EXPECT_EQ(Load(whole.substr(0, GetParam().bytes)), "Bad file mode");
  EXPECT_TRUE(NothingStored());
}

INSTANTIATE_TEST_SUITE_P(Cut, ShortHeaderTest,
                         ::testing::Values(ShortCase{"Empty", 0},
                                           ShortCase{"OneByte", 1},
                                           ShortCase{"SixBytes", 6}),
                         [](const auto& info) {
                           return std::string(info.param.name);
                         });

TEST_F(LoadScreenImageTest, AHeaderAloneWithLengthZeroLoadsNothing) {
  EXPECT_EQ(Load(ScreenImageBytes(kPictureSegment, 0, 0, "")), "");
  EXPECT_TRUE(NothingStored());
}

TEST_F(LoadScreenImageTest, CutShortKeepsTheBytesThatArrived) {
  const std::string data = PatternedPictureData();
  // The header promises 16384 bytes and 1000 follow. The load fails, but the part that was read
  // stays in the memory.
  EXPECT_EQ(
      Load(ScreenImageBytes(kPictureSegment, 0, 16384, data.substr(0, 1000))),
      "Bad file mode");
  EXPECT_EQ(Stored(0, 1000), data.substr(0, 1000));
  EXPECT_EQ(Stored(1000, 16384 - 1000), std::string(16384 - 1000, '\0'));
}

// Data that would run past the end of the picture memory stops at its end.
TEST_F(LoadScreenImageTest, LengthBeyondTheMemoryIsCutAtItsEnd) {
  const std::string data(1000, 'x');
  EXPECT_EQ(Load(ScreenImageBytes(kPictureSegment, 16000, 1000, data)), "");
  // 16000 + 384 = 16384, so the other 616 bytes are dropped and must not wrap to the start.
  EXPECT_EQ(Stored(16000, 384), std::string(384, 'x'));
  EXPECT_EQ(Stored(0, 16000), std::string(16000, '\0'));
}

// From offset 0xFFF0 only 16 bytes remain in the segment. If the address wrapped there, the other
// 16 would land at the start of the picture.
TEST_F(LoadScreenImageTest, OffsetNearTheSegmentEndStoresNothing) {
  EXPECT_EQ(
      Load(ScreenImageBytes(kPictureSegment, 0xFFF0, 32, std::string(32, 'x'))),
      "");
  EXPECT_TRUE(NothingStored());
}

struct AimCase {
  const char* name;
  uint16_t segment;
  uint16_t offset;
  size_t want_at;  // where "abc" lands; npos for nowhere
};

class AimedImageTest : public LoadScreenImageTest,
                       public ::testing::WithParamInterface<AimCase> {};

// The address is the PC's: segment × 16 + offset. Only what falls in the
// picture memory is kept.
TEST_P(AimedImageTest, LandsAtItsLinearAddressOrNowhere) {
  const AimCase& c = GetParam();
  EXPECT_EQ(Load(ScreenImageBytes(c.segment, c.offset, 3, "abc")), "");
  if (c.want_at == std::string::npos) {
    EXPECT_TRUE(NothingStored());
  } else {
    EXPECT_EQ(Stored(c.want_at, 3), "abc");
  }
}

// The picture memory begins at 0xB800 * 16 = 0xB8000. 0xB000:0x8010 is 0xB8010 and so lands at
// 0x10. JustBelow covers 0xB7FFD to 0xB7FFF and misses by one byte, and 0xBC00:0 is exactly the
// first address past the end.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AimedImageTest,
    ::testing::Values(AimCase{"TextMemory", 0xB000, 0, std::string::npos},
                      AimCase{"LowMemory", 0x0000, 0x0100, std::string::npos},
                      AimCase{"JustBelow", 0xB7FF, 0x000D, std::string::npos},
                      AimCase{"PastTheEnd", 0xBC00, 0, std::string::npos},
                      AimCase{"SameAddressOtherSegment", 0xB000, 0x8010, 0x10},
                      AimCase{"PictureMemory", 0xB800, 0x1234, 0x1234}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadScreenImageTest, HeaderStraddlingTheStartKeepsTheTail) {
  // 0xB7FF:000E is two bytes below the picture memory.
  EXPECT_EQ(Load(ScreenImageBytes(0xB7FF, 0x000E, 5, "abcde")), "");
  // 'a' and 'b' fall below the start, so 'c' is the first byte kept, at position 0.
  EXPECT_EQ(Stored(0, 3), "cde");
}

// A link to a device reads as a blank picture or waits on a terminal; a
// FIFO's writer would be let go: nothing but an ordinary file is opened.
TEST_F(LoadScreenImageTest, OnlyAnOrdinaryFileIsAPicture) {
  const auto link = folder_.path() / "picture.scr";
  const auto fifo = folder_.path() / "fifo";
  // Without the FIFO the last link would dangle and test a missing file.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const char* target : {"/dev/zero", "/dev/tty", fifo.c_str()}) {
    SCOPED_TRACE(target);
    // create_symlink fails if the name exists, so the previous round's link has to go first.
    // Removing it leaves its target alone.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
    // The message is the telling check for /dev/zero: its zeros would leave the memory looking
    // untouched even if they were loaded.
    EXPECT_EQ(FatalMessage([&] { LoadScreenImage(screen_, link.string()); }),
              "Path/File access error");
    EXPECT_TRUE(NothingStored());
  }
}

TEST_F(LoadScreenImageTest, AFolderInsteadOfAFileIsAnAccessError) {
  // On Linux a folder can be opened for reading, so a successful open alone doesn't prove that
  // there is a picture to read.
  std::filesystem::create_directory(folder_.path() / "picture.scr");
  EXPECT_EQ(FatalMessage([&] {
              LoadScreenImage(screen_,
                              (folder_.path() / "picture.scr").string());
            }),
            "Path/File access error");
}

}  // namespace
}  // namespace quirnaldo
