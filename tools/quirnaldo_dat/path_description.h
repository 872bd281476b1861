// What stands at a path that the tool cannot use as it wanted (a folder
// where a file belongs, a FIFO, a device, a link that leads nowhere), told in
// words for its messages.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_PATH_DESCRIPTION_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_PATH_DESCRIPTION_H_

#include <filesystem>
#include <string>

namespace quirnaldo::data {

// "it is a folder", "it is a FIFO", "it is a character device", ..., "it is
// a link to "x", which leads nowhere", "it is an ordinary file", or the
// system's word for why nothing can be seen there.
std::string WhatIsAt(const std::filesystem::path& path);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_PATH_DESCRIPTION_H_
