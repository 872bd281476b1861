// Whole-number division rounded the ways the painters need, so that the
// picture comes out the same on every machine (no floating point).
#ifndef QUIRNALDO_TOOLS_ORCHARD_INTEGER_MATH_H_
#define QUIRNALDO_TOOLS_ORCHARD_INTEGER_MATH_H_

#include <cstdint>

namespace quirnaldo::orchard {

// Divisor > 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}
constexpr int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }
// Halves round away from zero, so that shapes are symmetric about 0.
constexpr int64_t RoundDiv(int64_t a, int64_t b) {
  return a >= 0 ? (2 * a + b) / (2 * b) : -((-2 * a + b) / (2 * b));
}

// The largest w with w * w <= n; n >= 0.
int64_t SquareRootFloor(int64_t n);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_INTEGER_MATH_H_
