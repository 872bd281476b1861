// Base64 (RFC 4648, with padding), as the kitty graphics protocol carries
// image data.
#ifndef QUIRNALDO_VT_BASE64_H_
#define QUIRNALDO_VT_BASE64_H_

#include <cstdint>
#include <span>
#include <string>

namespace quirnaldo {

std::string Base64Encode(std::span<const uint8_t> bytes);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_BASE64_H_
