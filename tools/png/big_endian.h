// PNG and zlib keep their 32-bit numbers most significant byte first.
#ifndef QUIRNALDO_TOOLS_PNG_BIG_ENDIAN_H_
#define QUIRNALDO_TOOLS_PNG_BIG_ENDIAN_H_

#include <cstdint>
#include <string>

namespace quirnaldo {

inline void AppendBigEndian32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

}  // namespace quirnaldo

#endif  // QUIRNALDO_TOOLS_PNG_BIG_ENDIAN_H_
