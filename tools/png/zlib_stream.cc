#include "zlib_stream.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

#include "big_endian.h"
#include "checksums.h"
#include "console/fatal_error.h"

namespace quirnaldo {

namespace {

// Deflate with a 32K window, no preset dictionary; 0x78 0x01 is a multiple
// of 31 as the header check asks.
constexpr char kZlibHeader[] = {0x78, 0x01};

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

std::string ZlibCompressed(std::string_view data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(data.data()),
                static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw FatalError("Cannot compress the picture", {"PNG", 0, 2});
  }
  out.resize(size);
  return out;
}

}  // namespace quirnaldo
