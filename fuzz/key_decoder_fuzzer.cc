// The keyboard decoder on any byte stream: it never crashes or hangs, leaves
// nothing pending once the input has paused, gives only keys the PC can
// give, and gives the same keys however the stream is cut into reads.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "fuzz_input.h"
#include "vt/key_decoder.h"

namespace quirnaldo::fuzz {
namespace {

// Above this size not every two-way cut is tried, to keep runs fast.
constexpr size_t kMaxSizeForEveryCut = 96;

// Feeds `bytes` in reads of the given sizes (the last read takes the rest),
// then lets the input pause.
std::vector<Key> Decode(std::string_view bytes,
                        const std::vector<size_t>& read_sizes) {
  KeyDecoder decoder;
  std::deque<Key> keys;
  for (size_t size : read_sizes) {
    const std::string_view read = bytes.substr(0, size);
    decoder.Feed(read, keys);
    bytes.remove_prefix(read.size());
  }
  decoder.Feed(bytes, keys);
  decoder.Flush(keys);
  Require(!decoder.pending(), "nothing is pending after the pause");
  return std::vector<Key>(keys.begin(), keys.end());
}

// One byte that is not NUL, or NUL and a scan code that is not NUL.
bool IsPcKey(const Key& key) {
  if (key.empty()) return false;
  if (key.IsExtended()) return key.code() == 0 && key.scan() != 0;
  return key.code() != 0 && key.Bytes().size() == 1;
}

// Sizes of reads made from the input itself, so that the fuzzer explores
// the cuts too: the first byte seeds a small generator.
std::vector<size_t> ReadSizesFrom(uint8_t seed, size_t total) {
  std::vector<size_t> sizes;
  uint32_t state = seed * 2654435761u + 1;
  for (size_t done = 0; done < total;) {
    state = state * 1103515245u + 12345u;
    const size_t size = 1 + (state >> 16) % 7;
    sizes.push_back(size);
    done += size;
  }
  return sizes;
}

void CheckDecoder(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<Key> whole = Decode(bytes, {});
  for (const Key& key : whole) Require(IsPcKey(key), "every key is a PC key");

  const std::vector<size_t> one_by_one(size, 1);
  Require(Decode(bytes, one_by_one) == whole,
          "reads of one byte give the same keys as one read");
  if (size > 0) {
    Require(Decode(bytes, ReadSizesFrom(data[0], size)) == whole,
            "reads of mixed sizes give the same keys as one read");
  }
  if (size <= kMaxSizeForEveryCut) {
    for (size_t cut = 1; cut < size; ++cut) {
      Require(Decode(bytes, {cut}) == whole,
              "two reads cut anywhere give the same keys as one read");
    }
  }
}

}  // namespace
}  // namespace quirnaldo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quirnaldo::fuzz::CheckDecoder(data, size);
  return 0;
}
