/*
 * Packs patterned data of several sizes into zlib streams and checks that it comes back unchanged.
 * Stored streams are read by InflateStored, compressed ones by the system zlib. Both tests run for
 * each size in the list.
 */
#include "zlib_stream.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "png/png_reader.h"

namespace quirnaldo {
namespace {

using testing::InflateStored;

std::string Sample(size_t size) {
  std::string data(size, '\0');
  for (size_t i = 0; i < data.size(); ++i) {
    // i * 7 alone repeats every 256 bytes; i / 300 shifts it as it goes, which helps a misplaced
    // block to show.
    data[i] = static_cast<char>(i * 7 + i / 300);
  }
  return data;
}

class ZlibStoredTest : public ::testing::TestWithParam<size_t> {};

TEST_P(ZlibStoredTest, InflatesBackToItsData) {
  const std::string data = Sample(GetParam());
  const std::string stream = ZlibStored(data);
  // Even empty data needs one block, to carry the last-block mark.
  const size_t blocks =
      data.empty() ? 1
                   : (data.size() + kStoredBlockBytes - 1) / kStoredBlockBytes;
  // Header 2, each block header 5, Adler-32 4: one byte of data makes 12.
  EXPECT_EQ(stream.size(), 2 + blocks * 5 + data.size() + 4);
  EXPECT_EQ(InflateStored(stream), data);
}

// The system zlib reads back what it compressed, and it is smaller.
TEST_P(ZlibStoredTest, CompressedInflatesBackToItsData) {
  const std::string data = Sample(GetParam());
  const std::string stream = ZlibCompressed(data);
  // The spare byte lets a result one too long show in the comparison.
  std::string back(data.size() + 1, '\0');
  uLongf size = back.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(back.data()), &size,
                       reinterpret_cast<const Bytef*>(stream.data()),
                       static_cast<uLong>(stream.size())),
            Z_OK);
  back.resize(size);
  EXPECT_EQ(back, data);
  if (data.size() > 1000) {
    EXPECT_LT(stream.size(), ZlibStored(data).size());
  }
}

// Empty, one byte, a full block, one past it, several blocks.
INSTANTIATE_TEST_SUITE_P(Sizes, ZlibStoredTest,
                         ::testing::Values(0, 1, 65535, 65536, 140000),
                         [](const auto& info) {
                           return std::to_string(info.param) + "Bytes";
                         });

}  // namespace
}  // namespace quirnaldo
