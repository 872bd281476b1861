#include "vt/terminal_replies.h"

#include <vector>

namespace quirnaldo {

namespace {

// The largest allowed sixel geometry (Pa 4), then the current one (Pa 1).
constexpr std::string_view kQueries =
    "\x1bP$q q\x1b\\"
    "\x1b[?2;4;0S"
    "\x1b[?2;1;0S";
constexpr std::string_view kStringTerminator = "\x1b\\";
constexpr std::string_view kGeometryStart = "\x1b[?2;0;";
constexpr size_t kMostDigits = 5;

// A number of one to kMostDigits digits: all of `text`.
std::optional<int> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The sixel geometry replies in order, each "width;height".
std::vector<PixelSize> GeometryReplies(std::string_view replies) {
  std::vector<PixelSize> sizes;
  for (size_t at = replies.find(kGeometryStart); at != std::string_view::npos;
       at = replies.find(kGeometryStart, at + 1)) {
    const size_t first = at + kGeometryStart.size();
    const size_t end = replies.find('S', first);
    if (end == std::string_view::npos) break;
    const std::string_view body = replies.substr(first, end - first);
    const size_t semicolon = body.find(';');
    if (semicolon == std::string_view::npos) continue;
    const auto width = WholeNumber(body.substr(0, semicolon));
    const auto height = WholeNumber(body.substr(semicolon + 1));
    if (width && height && *width > 0 && *height > 0) {
      sizes.push_back({*width, *height});
    }
  }
  return sizes;
}

}  // namespace

std::string_view CapabilityQueries() { return kQueries; }

std::optional<int> CursorShapeReply(std::string_view replies) {
  for (const std::string_view start : {"\x1bP1$r", "\x1bP0$r"}) {
    const size_t at = replies.find(start);
    if (at == std::string_view::npos) continue;
    const size_t first = at + start.size();
    const size_t end = replies.find(kStringTerminator, first);
    if (end == std::string_view::npos) continue;
    const std::string_view body = replies.substr(first, end - first);
    if (body.size() < 3 || body.substr(body.size() - 2) != " q") continue;
    const auto shape = WholeNumber(body.substr(0, body.size() - 2));
    if (shape && *shape <= kLastCursorShape) return shape;
  }
  return std::nullopt;
}

std::optional<PixelSize> SixelGeometryReply(std::string_view replies) {
  const std::vector<PixelSize> sizes = GeometryReplies(replies);
  if (sizes.empty()) return std::nullopt;
  // Asked for the largest first: a terminal that knows only the current
  // geometry answers the first question with an error, not a size.
  return sizes.front();
}

std::string CursorShapeSequence(int shape) {
  return "\x1b[" + std::to_string(shape) + " q";
}

}  // namespace quirnaldo
