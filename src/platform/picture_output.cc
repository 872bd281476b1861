#include "platform/picture_output.h"

namespace quirnaldo {

// Placeholder until the picture presentation is built: a cleared terminal.
std::string DrawPicture(const PictureMemory&, GraphicsProtocol,
                        const TerminalGeometry&, bool) {
  return "\x1b[0m\x1b[2J";
}

std::string_view GraphicsQuery() { return "\x1b[c"; }

GraphicsProtocol ChooseGraphics(std::string_view) {
  return GraphicsProtocol::kHalfBlocks;
}

bool GraphicsRepliesComplete(std::string_view replies) {
  return replies.find('c') != std::string_view::npos;
}

}  // namespace quirnaldo
