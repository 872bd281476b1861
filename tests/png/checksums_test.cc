#include "checksums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quirnaldo {
namespace {

// Published check values of the two checksums.
TEST(ChecksumsTest, MatchTheirCheckValues) {
  EXPECT_EQ(Crc32(""), 0u);
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32("IEND"), 0xAE426082u);  // every PNG's last four bytes
  EXPECT_EQ(Adler32(""), 1u);
  EXPECT_EQ(Adler32("Wikipedia"), 0x11E60398u);
}

TEST(ChecksumsTest, CrcFedInPiecesEqualsCrcOfTheWhole) {
  EXPECT_EQ(Crc32("6789", Crc32("12345")), Crc32("123456789"));
}

// Adler-32's sums wrap at 65521; a long run of 0xFF bytes takes them past
// it many times.
TEST(ChecksumsTest, AdlerWrapsItsSums) {
  const std::string ones(100000, '\xFF');
  uint64_t a = 1;
  uint64_t b = 0;
  for (size_t i = 0; i < ones.size(); ++i) {
    a = (a + 255) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(Adler32(ones), static_cast<uint32_t>(b << 16 | a));
}

}  // namespace
}  // namespace quirnaldo
