// What the fuzz targets share: reading the fuzzer's bytes as the
// values a target needs, and ending the run when a property fails.
#ifndef QUIRNALDO_FUZZ_FUZZ_INPUT_H_
#define QUIRNALDO_FUZZ_FUZZ_INPUT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/fatal_error.h"

namespace quirnaldo::fuzz {

// A property the target checks does not hold: abort() makes libFuzzer keep
// the input as a crash reproducer, and the message says which property.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

// The FatalError message of `action`, or nothing when it succeeds.
template <typename Action>
std::optional<std::string> FailureOf(Action action) {
  try {
    action();
  } catch (const FatalError& error) {
    return error.message();
  }
  return std::nullopt;
}

// The input read from the front; past its end every value reads as 0 and
// every text as empty, so any input is a complete case.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size)
      : bytes_(reinterpret_cast<const char*>(data), size) {}

  bool empty() const { return bytes_.empty(); }

  uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<uint8_t>(bytes_[0]);
    bytes_.remove_prefix(1);
    return byte;
  }
  int8_t SignedByte() { return static_cast<int8_t>(Byte()); }
  // 16 bits, little-endian.
  uint16_t Word() {
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | Byte() << 8);
  }
  int16_t SignedWord() { return static_cast<int16_t>(Word()); }
  // 64 bits, little-endian.
  int64_t Int64() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 8) {
      value |= uint64_t{Byte()} << shift;
    }
    return static_cast<int64_t>(value);
  }
  // Up to `length` bytes.
  std::string_view Text(size_t length) {
    const std::string_view text = bytes_.substr(0, length);
    bytes_.remove_prefix(text.size());
    return text;
  }
  // A length byte, then that many bytes.
  std::string_view ShortText() { return Text(Byte()); }
  std::string_view Rest() { return Text(bytes_.size()); }

 private:
  std::string_view bytes_;
};

}  // namespace quirnaldo::fuzz

#endif  // QUIRNALDO_FUZZ_FUZZ_INPUT_H_
