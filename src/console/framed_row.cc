/*
 * Builds panel rows as CP437 strings in which one byte is one screen cell, and writes them from
 * the frame's left column.
 */
#include "console/framed_row.h"

#include <stdexcept>

namespace quirnaldo {

namespace {
constexpr char kVertical = static_cast<char>(186);    // ║
constexpr char kHorizontal = static_cast<char>(205);  // ═
constexpr char kLeftJoint = static_cast<char>(204);   // ╠
constexpr char kRightJoint = static_cast<char>(185);  // ╣
}  // namespace

std::string FramedRow(std::initializer_list<PlacedText> texts) {
  return FramedRow(std::span<const PlacedText>(texts.begin(), texts.size()));
}

std::string FramedRow(std::span<const PlacedText> texts) {
  std::string line(kFrameWidth, ' ');
  line.front() = kVertical;
  line.back() = kVertical;
  for (const PlacedText& placed : texts) {
    // Converted before it is measured: "è" is two bytes in UTF-8 but one cell here.
    const std::string bytes = Cp437(placed.text);
    const int start = placed.column - kFrameLeft;
    // Indexes 0 and 75 hold the frame. A text at column 13 starts at index 10 and may have up to
    // 65 characters.
    if (start < 1 || start + static_cast<int>(bytes.size()) > kFrameWidth - 1) {
      throw std::logic_error("text outside the frame: " +
                             std::string(placed.text));
    }
    line.replace(start, bytes.size(), bytes);
  }
  return line;
}

std::string SeparatorRow() {
  return kLeftJoint + std::string(kFrameWidth - 2, kHorizontal) + kRightJoint;
}

void WriteFrameLine(TextScreen& screen, int row, std::string_view line) {
  screen.MoveCursor(row, kFrameLeft);
  screen.WriteLine(line);
}

}  // namespace quirnaldo
