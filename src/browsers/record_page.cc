/*
 * Writes a record page line by line, filling the patterns from the file's fields, then places the
 * prompt if there is one.
 */
#include "browsers/record_page.h"

#include <vector>

namespace quirnaldo {

void WriteRecordPage(TextScreen& screen, const RecordPage& page,
                     const RecordFile& file, int record_number) {
  for (const RecordPageLine& line : page.lines) {
    std::vector<UsingItem> items;
    // The number goes in ahead of the fields, so a pattern must have its "##" before its "&"s.
    if (line.number) items.emplace_back(static_cast<long long>(record_number));
    for (int field : line.fields) {
      if (field == 0) break;
      items.emplace_back(file.FieldText(field));
    }
    if (items.empty()) {
      screen.WriteLine(Cp437(line.pattern));
    } else {
      screen.WriteUsing(Cp437(line.pattern), items);
    }
  }
  if (page.prompt.row > 0) {
    screen.MoveCursor(page.prompt.row, page.prompt.column);
    screen.WriteLine(Cp437(page.prompt.text));
  }
}

}  // namespace quirnaldo
