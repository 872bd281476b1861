/*
 * Asks the terminal about its graphics in one write and gathers the replies under a single
 * deadline. ProbeGraphics sends ProbeQuery, reads until the replies are complete, time runs out or
 * reading fails, then takes the answer apart. Questions left unanswered keep their defaults or
 * stay empty.
 */
#include "platform/graphics_probe.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/terminal.h"
#include "vt/terminal_replies.h"

namespace quirnaldo {

namespace {

constexpr std::string_view kCellSizeRequest = "\x1b[16t";

// Never negative, because poll() takes a negative timeout as a wait without end.
int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Up to four digits at `pos`, which moves past them.
std::optional<int> ReadNumber(std::string_view text, size_t& pos) {
  int value = 0;
  size_t digits = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // A fifth digit fails the whole number, which keeps `value` at 9999 or less.
    if (++digits > 4) return std::nullopt;
    value = value * 10 + (text[pos++] - '0');
  }
  if (digits == 0) return std::nullopt;
  return value;
}

}  // namespace

std::string ProbeQuery(bool ask_cell_size) {
  std::string query;
  if (ask_cell_size) query += kCellSizeRequest;
  query += CapabilityQueries();
  query += GraphicsQuery();
  return query;
}

std::optional<CellSize> TakeCellSizeReply(std::string& replies) {
  constexpr std::string_view kStart = "\x1b[6;";
  // A start that does not lead to a whole reply is passed over and the search goes on one byte
  // later. "ESC [ 6 ; 16 ; 8 t" gives a width of 8 and a height of 16, as the height comes first.
  for (size_t start = replies.find(kStart); start != std::string::npos;
       start = replies.find(kStart, start + 1)) {
    size_t pos = start + kStart.size();
    const std::optional<int> height = ReadNumber(replies, pos);
    if (!height || pos >= replies.size() || replies[pos++] != ';') continue;
    const std::optional<int> width = ReadNumber(replies, pos);
    if (!width || pos >= replies.size() || replies[pos++] != 't') continue;
    // Taken out before the zero test, so a reply with a zero size is removed too, though it counts
    // as no size.
    replies.erase(start, pos - start);
    if (*width == 0 || *height == 0) return std::nullopt;
    return CellSize{*width, *height};
  }
  return std::nullopt;
}

GraphicsAnswer ProbeGraphics(Terminal& terminal, bool ask_cell_size) {
  GraphicsAnswer answer;
  if (!terminal.Write(ProbeQuery(ask_cell_size))) return answer;
  const auto deadline = std::chrono::steady_clock::now() + kProbeTimeout;
  std::string replies;
  // Tests everything gathered so far, since a reply may be split between two reads.
  while (!GraphicsRepliesComplete(replies)) {
    pollfd in{terminal.input_fd(), POLLIN, 0};
    const int ready = poll(&in, 1, MillisecondsLeft(deadline));
    // A signal does not restart the wait: the next poll gets only what is left of it.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char bytes[512];
    const ssize_t got = read(terminal.input_fd(), bytes, sizeof bytes);
    if (got <= 0) break;
    replies.append(bytes, static_cast<size_t>(got));
  }
  // Copied before TakeCellSizeReply cuts its reply out of `replies`, so that `input` keeps every
  // byte read.
  answer.input = replies;
  answer.cell = TakeCellSizeReply(replies);
  answer.protocol = ChooseGraphics(replies);
  answer.sixel_limit = SixelGeometryReply(replies).value_or(kDefaultSixelLimit);
  answer.cursor_shape = CursorShapeReply(replies);
  return answer;
}

}  // namespace quirnaldo
