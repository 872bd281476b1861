// Start-up questions to the terminal: which picture protocol it has and,
// when the size ioctl does not say, how large a cell is in pixels.
#ifndef QUIRNALDO_PLATFORM_GRAPHICS_PROBE_H_
#define QUIRNALDO_PLATFORM_GRAPHICS_PROBE_H_

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "vt/picture_output.h"

namespace quirnaldo {

class Terminal;

// The longest wait for the terminal's replies.
inline constexpr std::chrono::milliseconds kProbeTimeout{300};

struct CellSize {
  int width;
  int height;
  friend bool operator==(const CellSize&, const CellSize&) = default;
};

struct GraphicsAnswer {
  GraphicsProtocol protocol = GraphicsProtocol::kHalfBlocks;
  std::optional<CellSize> cell;
  PixelSize sixel_limit = kDefaultSixelLimit;
  // The DECSCUSR shape the terminal had; nullopt where it did not say.
  std::optional<int> cursor_shape;
  // Every byte read during the wait, the replies and keys typed meanwhile
  // alike, for the key decoder, which drops the replies.
  std::string input;
};

// What is sent: the cell-size request (CSI 16 t) when wanted, the cursor
// shape and sixel geometry questions, then the picture protocol query,
// whose last reply ends the wait.
std::string ProbeQuery(bool ask_cell_size);

// Takes the reply to CSI 16 t (ESC [ 6 ; height ; width t) out of
// `replies`, if it is there.
std::optional<CellSize> TakeCellSizeReply(std::string& replies);

// Sends ProbeQuery and reads the replies until they are complete or
// kProbeTimeout has passed.
GraphicsAnswer ProbeGraphics(Terminal& terminal, bool ask_cell_size);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_GRAPHICS_PROBE_H_
