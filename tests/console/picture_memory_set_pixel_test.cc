#include <gtest/gtest.h>

#include "console/picture_memory.h"

namespace quirnaldo {
namespace {

// SetPixel writes exactly the two bits Pixel reads, over whatever was there.
TEST(PictureMemorySetPixelTest, WritesOnlyItsOwnBits) {
  PictureMemory memory;
  for (size_t i = 0; i < PictureMemory::kBytes; ++i) memory.Store(i, 0xFF);
  memory.SetPixel(5, 7, 1);
  memory.SetPixel(6, 7, 0);
  EXPECT_EQ(memory.Pixel(5, 7), 1);
  EXPECT_EQ(memory.Pixel(6, 7), 0);
  EXPECT_EQ(memory.Pixel(4, 7), 3);
  EXPECT_EQ(memory.Pixel(7, 7), 3);
  EXPECT_EQ(memory.Pixel(5, 6), 3);
  EXPECT_EQ(memory.Pixel(5, 8), 3);
  // Odd row 7 is in the second bank: byte 8192 + 3 * 80 + 1.
  EXPECT_EQ(memory.Byte(8192 + 3 * 80 + 1), 0xD3);
}

TEST(PictureMemorySetPixelTest, EveryPixelReadsBackWhatWasSet) {
  PictureMemory memory;
  for (int y = 0; y < PictureMemory::kHeight; ++y) {
    for (int x = 0; x < PictureMemory::kWidth; ++x) {
      memory.SetPixel(x, y, (x * 3 + y) % 4);
    }
  }
  int wrong = 0;
  for (int y = 0; y < PictureMemory::kHeight; ++y) {
    for (int x = 0; x < PictureMemory::kWidth; ++x) {
      wrong += memory.Pixel(x, y) != (x * 3 + y) % 4;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace quirnaldo
