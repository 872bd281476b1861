/*
 * Builds a page in memory and shows it in one go: the Set functions each replace whole rows, so
 * two texts set on the same row do not merge and the later one stays, and Draw then writes frame
 * and rows.
 */
#include "pages/page_body.h"

#include <stdexcept>

#include "console/framed_row.h"

namespace quirnaldo {

namespace {
constexpr int kBlockNameColumn = 7;
// The description starts behind "| ".
constexpr int kBlockTextGap = 2;
}  // namespace

PageBody::PageBody() { rows_.fill(FramedRow()); }

void PageBody::SetRow(int row, std::string line) {
  // Rows 3 to 22 map to indexes 0 to 19; any other row would fall outside rows_.
  if (row <= kPageTopRow || row >= kPageBottomRow) {
    throw std::logic_error("page row outside the frame");
  }
  rows_[row - kPageTopRow - 1] = std::move(line);
}

void PageBody::SetLines(std::span<const PageLine> lines) {
  for (const PageLine& line : lines) {
    SetRow(line.row, FramedRow({{line.column, line.text}}));
  }
}

void PageBody::SetText(int first_row, std::span<const std::string_view> text,
                       int column, int first_column) {
  for (size_t i = 0; i < text.size(); ++i) {
    SetRow(first_row + static_cast<int>(i),
           FramedRow({{i == 0 ? first_column : column, text[i]}}));
  }
}

void PageBody::SetBlock(int first_row, const NamedBlock& block) {
  // With the bar at column 17 the text starts at 19, on continuation rows too. A block without
  // lines sets nothing, not even its name.
  const int text_column = block.bar_column + kBlockTextGap;
  for (size_t i = 0; i < block.lines.size(); ++i) {
    const int row = first_row + static_cast<int>(i);
    if (i == 0) {
      SetRow(row, FramedRow({{kBlockNameColumn, block.name},
                             {block.bar_column, "|"},
                             {text_column, block.lines[i]}}));
    } else {
      SetRow(row, FramedRow({{text_column, block.lines[i]}}));
    }
  }
}

void PageBody::Draw(TextScreen& screen) const {
  screen.Panel(kPageTopRow, kPageBottomRow);
  for (size_t i = 0; i < rows_.size(); ++i) {
    WriteFrameLine(screen, kPageTopRow + 1 + static_cast<int>(i), rows_[i]);
  }
}

}  // namespace quirnaldo
