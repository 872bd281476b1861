// The zlib stream a PNG file's image data is kept in, made two ways.
#ifndef QUIRNALDO_TOOLS_PNG_ZLIB_STREAM_H_
#define QUIRNALDO_TOOLS_PNG_ZLIB_STREAM_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace quirnaldo {

// The most a stored block holds.
inline constexpr size_t kStoredBlockBytes = 65535;

// Deflate "stored" blocks: no compression, the same bytes from any build,
// and every PNG reader accepts them.
std::string ZlibStored(std::string_view data);

// Compressed by the system zlib at its best level.
std::string ZlibCompressed(std::string_view data);

}  // namespace quirnaldo

#endif  // QUIRNALDO_TOOLS_PNG_ZLIB_STREAM_H_
