#include "zlib_stream.h"

#include <algorithm>
#include <cstdint>

#include "checksums.h"

namespace quirnaldo::orchard {

namespace {

// Deflate with a 32K window, no preset dictionary; 0x78 0x01 is a multiple
// of 31 as the header check asks.
constexpr char kZlibHeader[] = {0x78, 0x01};

void AppendBigEndian32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

}  // namespace

std::string ZlibStored(std::string_view data) {
  std::string out(kZlibHeader, sizeof kZlibHeader);
  size_t pos = 0;
  do {
    const size_t length = std::min(kStoredBlockBytes, data.size() - pos);
    const bool last = pos + length == data.size();
    // Block header: BFINAL, then BTYPE 00, padded to the byte; then LEN
    // and its ones' complement, little-endian.
    out.push_back(static_cast<char>(last ? 1 : 0));
    const uint16_t len = static_cast<uint16_t>(length);
    const uint16_t nlen = static_cast<uint16_t>(~len);
    out.push_back(static_cast<char>(len & 0xFF));
    out.push_back(static_cast<char>(len >> 8));
    out.push_back(static_cast<char>(nlen & 0xFF));
    out.push_back(static_cast<char>(nlen >> 8));
    out.append(data.substr(pos, length));
    pos += length;
  } while (pos < data.size());
  AppendBigEndian32(out, Adler32(data));
  return out;
}

}  // namespace quirnaldo::orchard
