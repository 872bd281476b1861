// The body rows of a Panel: complete 76-character lines from column 3, with
// "║" at columns 3 and 78 and texts placed at their screen columns.
#ifndef QUIRNALDO_CONSOLE_FRAMED_ROW_H_
#define QUIRNALDO_CONSOLE_FRAMED_ROW_H_

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "console/text_screen.h"

namespace quirnaldo {

inline constexpr int kFrameLeft = 3;
inline constexpr int kFrameRight = 78;
inline constexpr int kFrameWidth = kFrameRight - kFrameLeft + 1;

// A text (UTF-8, CP437 characters only) whose first character stands on a
// 1-based screen column.
struct PlacedText {
  int column;
  std::string_view text;
};

// "║", the texts on blanks, "║": 76 CP437 bytes. A text that would reach
// the frame is a programming error.
std::string FramedRow(std::initializer_list<PlacedText> texts = {});
// The same for a number of texts known only at run time.
std::string FramedRow(std::span<const PlacedText> texts);
// "╠", 74 × "═", "╣".
std::string SeparatorRow();

// Writes a line from column 3 of `row` with WriteLine.
void WriteFrameLine(TextScreen& screen, int row, std::string_view line);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_FRAMED_ROW_H_
