#include "browsers/list_screen.h"

#include <vector>

#include "console/framed_row.h"

namespace quirnaldo {

std::string EntryText(int number, std::string_view name) {
  std::string label = std::to_string(number);
  if (label.size() < 2) label.insert(0, 2 - label.size(), ' ');
  return label + ") " + std::string(name);
}

void DrawFramedTexts(TextScreen& screen, std::span<const FramedText> rows) {
  for (const FramedText& row : rows) {
    WriteFrameLine(
        screen, row.row,
        row.text.empty() ? FramedRow() : FramedRow({{row.column, row.text}}));
  }
}

void DrawListEntries(TextScreen& screen, const ListEntries& entries) {
  const int count = static_cast<int>(entries.names.size());
  const int columns = (count + entries.rows - 1) / entries.rows;
  for (int row = 0; row < entries.rows; ++row) {
    std::vector<std::string> texts;
    std::vector<PlacedText> placed;
    texts.reserve(columns);
    for (int column = 0; column < columns; ++column) {
      const int index = column * entries.rows + row;
      if (index >= count) continue;
      texts.push_back(
          EntryText(entries.first_number + index, entries.names[index]));
      placed.push_back({entries.number_columns[column], texts.back()});
    }
    WriteFrameLine(screen, entries.first_row + row, FramedRow(placed));
  }
}

}  // namespace quirnaldo
