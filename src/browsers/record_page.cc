#include "browsers/record_page.h"

#include <vector>

namespace quirnaldo {

void WriteRecordPage(TextScreen& screen, std::span<const RecordPageLine> lines,
                     const RecordFile& file, int record_number) {
  for (const RecordPageLine& line : lines) {
    std::vector<UsingItem> items;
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
}

}  // namespace quirnaldo
