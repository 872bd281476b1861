/*
 * Computes CRC-32 a byte at a time through a table built at compile time, and Adler-32 as two
 * running sums.
 */
#include "checksums.h"

#include <array>

namespace quirnaldo {

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

constexpr uint32_t kAdlerModulus = 65521;

}  // namespace

uint32_t Crc32(std::string_view bytes, uint32_t crc) {
  // Inverted here and again on return, so the two cancel when an earlier result comes back as
  // `crc`.
  uint32_t c = crc ^ 0xFFFFFFFFu;
  for (char byte : bytes) {
    c = kCrcTable[(c ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (c >> 8);
  }
  return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(std::string_view bytes) {
  uint32_t a = 1;
  uint32_t b = 0;
  for (char byte : bytes) {
    a = (a + static_cast<uint8_t>(byte)) % kAdlerModulus;
    // Reducing at each byte keeps both sums below 65521, so each fits 16 bits.
    b = (b + a) % kAdlerModulus;
  }
  return (b << 16) | a;
}

}  // namespace quirnaldo
