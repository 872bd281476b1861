/*
 * Expands the counts into one width per field: kCharacteristicRecord gives 40 and then five times
 * 15.
 */
#include "records/record_layout.h"

#include <vector>

namespace quirnaldo {

FieldLayout RecordLayout::Fields() const {
  std::vector<int> widths = {name_width};
  widths.insert(widths.end(), line_count, line_width);
  widths.insert(widths.end(), fruit_count, fruit_width);
  return FieldLayout(std::span<const int>(widths));
}

}  // namespace quirnaldo
