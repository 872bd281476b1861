// Two more questions of the start-up probe and the reading of their
// replies: the cursor shape the terminal has (DECRQSS for DECSCUSR), so
// that the way back gives it back, and the largest sixel image it shows
// (XTSMGRAPHICS), so that the picture is drawn within it.
#ifndef QUIRNALDO_VT_TERMINAL_REPLIES_H_
#define QUIRNALDO_VT_TERMINAL_REPLIES_H_

#include <optional>
#include <string>
#include <string_view>

#include "vt/picture_output.h"

namespace quirnaldo {

// The largest DECSCUSR shape (6: steady bar).
inline constexpr int kLastCursorShape = 6;

// DECRQSS for the cursor style, then XTSMGRAPHICS for the largest sixel
// geometry and for the current one. Sent before the device-attributes
// request, whose reply comes after theirs and ends the wait.
std::string_view CapabilityQueries();

// The DECSCUSR value (0-6) the terminal reported: DCS 1 $ r Ps SP q ST
// (some terminals put 0 where xterm puts 1; a refused request has no Ps).
std::optional<int> CursorShapeReply(std::string_view replies);

// The sixel geometry the terminal reported, the largest allowed if it said,
// else the current one: CSI ? 2 ; 0 ; width ; height S.
std::optional<PixelSize> SixelGeometryReply(std::string_view replies);

// DECSCUSR: the bytes that set cursor shape `shape`.
std::string CursorShapeSequence(int shape);

}  // namespace quirnaldo

#endif  // QUIRNALDO_VT_TERMINAL_REPLIES_H_
