/*
 * Turns list descriptions into framed screen rows: a page is the panel, its texts, its numbered
 * entries and its help lines, drawn in that order.
 */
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

void DrawListEntries(TextScreen& screen, const ListGeometry& list) {
  const int count = static_cast<int>(list.names.size());
  // Rounded up, so a short last column still counts: 27 names in 9 rows give 35 / 9 = 3. The
  // result must not exceed kMaxGridColumns, the size of number_columns.
  const int columns = (count + list.rows - 1) / list.rows;
  for (int row = 0; row < list.rows; ++row) {
    std::vector<std::string> texts;
    std::vector<PlacedText> placed;
    // Room for the whole row, so that adding a text never moves the earlier ones placed was given.
    texts.reserve(columns);
    for (int column = 0; column < columns; ++column) {
      // With 15 rows, row 2 of column 1 is index 17, shown as number 18.
      const int index = column * list.rows + row;
      if (index >= count) continue;
      texts.push_back(EntryText(list.first_number + index, list.names[index]));
      placed.push_back({list.number_columns[column], texts.back()});
    }
    WriteFrameLine(screen, list.first_row + row, FramedRow(placed));
  }
}

void DrawListPage(TextScreen& screen, const ListPage& page) {
  screen.Panel(2, 23);
  DrawFramedTexts(screen, page.texts);
  DrawListEntries(screen, page.list);
  DrawFramedTexts(screen, page.help);
}

}  // namespace quirnaldo
