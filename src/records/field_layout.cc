/*
 * Sums widths to place fields: with widths 15, 55 and 55, Offset(3) adds the first two and gives
 * 70.
 */
#include "records/field_layout.h"

#include <algorithm>
#include <numeric>

namespace quirnaldo {

int FieldLayout::Offset(int field) const {
  return std::accumulate(widths_.begin(), widths_.begin() + (field - 1), 0);
}

long long FieldLayout::TotalWidth() const {
  // The 0LL makes the sum long long, where int could overflow.
  return std::accumulate(widths_.begin(), widths_.end(), 0LL);
}

bool FieldLayout::HasNegativeWidth() const {
  return std::any_of(widths_.begin(), widths_.end(),
                     [](int width) { return width < 0; });
}

}  // namespace quirnaldo
