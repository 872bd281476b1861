// A zlib stream of deflate "stored" blocks: no compression, which the
// picture, a few dozen kilobytes, does not need, and every PNG reader
// accepts.
#ifndef QUIRNALDO_TOOLS_ORCHARD_ZLIB_STREAM_H_
#define QUIRNALDO_TOOLS_ORCHARD_ZLIB_STREAM_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace quirnaldo::orchard {

// The most a stored block holds.
inline constexpr size_t kStoredBlockBytes = 65535;

std::string ZlibStored(std::string_view data);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_ZLIB_STREAM_H_
