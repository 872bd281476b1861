/*
 * Aligns labels and lines by edit distance: a table of fault counts is filled from the ends
 * backwards, then one walk from the front follows the cheapest choices and notes which line each
 * label takes.
 */
#include "quirnaldo_dat/label_alignment.h"

#include <algorithm>

namespace quirnaldo::data {

std::vector<int> AlignLabels(const std::vector<std::string_view>& due,
                             const std::vector<std::string>& found) {
  const size_t rows = due.size();
  const size_t columns = found.size();
  // cost[i][j]: the fewest faults that explain due[i..] by found[j..].
  std::vector<std::vector<int>> cost(rows + 1, std::vector<int>(columns + 1));
  for (size_t i = rows + 1; i-- > 0;) {
    for (size_t j = columns + 1; j-- > 0;) {
      // One side is used up, so what remains of the other is one fault apiece.
      if (i == rows || j == columns) {
        cost[i][j] = static_cast<int>((rows - i) + (columns - j));
        continue;
      }
      const int placed = cost[i + 1][j + 1] + (due[i] == found[j] ? 0 : 1);
      cost[i][j] = std::min({placed, cost[i + 1][j] + 1, cost[i][j + 1] + 1});
    }
  }
  std::vector<int> placement(rows, kNoLine);
  size_t i = 0;
  size_t j = 0;
  while (i < rows && j < columns) {
    const int placed = cost[i + 1][j + 1] + (due[i] == found[j] ? 0 : 1);
    if (placed == cost[i][j]) {
      placement[i++] = static_cast<int>(j++);
    } else if (cost[i][j + 1] + 1 == cost[i][j]) {
      ++j;  // an extra line
    } else {
      ++i;  // a missing line
    }
  }
  return placement;
}

}  // namespace quirnaldo::data
