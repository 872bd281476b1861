// The two checksums a PNG file carries: CRC-32 over each chunk and Adler-32
// over the uncompressed image data.
#ifndef QUIRNALDO_TOOLS_PNG_CHECKSUMS_H_
#define QUIRNALDO_TOOLS_PNG_CHECKSUMS_H_

#include <cstdint>
#include <string_view>

namespace quirnaldo {

// The reflected CRC-32 with polynomial 0xEDB88320, as in PNG and zlib.
// `crc` carries the value of the bytes so far, for feeding in pieces.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

uint32_t Adler32(std::string_view bytes);

}  // namespace quirnaldo

#endif  // QUIRNALDO_TOOLS_PNG_CHECKSUMS_H_
