#include "integer_math.h"

namespace quirnaldo::orchard {

int64_t SquareRootFloor(int64_t n) {
  if (n <= 0) return 0;
  // Newton's iteration from above stays above the root until it lands on it.
  int64_t x = n;
  int64_t y = (x + 1) / 2;
  while (y < x) {
    x = y;
    y = (x + n / x) / 2;
  }
  return x;
}

}  // namespace quirnaldo::orchard
