/*
 * Checks the integer helpers where rounding goes wrong most easily: negative numerators, exact
 * quotients, halves, and values at or next to a perfect square.
 */
#include "integer_math.h"

#include <gtest/gtest.h>

namespace quirnaldo::orchard {
namespace {

struct DivisionCase {
  int64_t a;
  int64_t b;
  int64_t floor;
  int64_t ceil;
  int64_t round;
  // GoogleTest finds this by the argument's type and prints a failing case as "-7/2" instead of
  // its raw bytes.
  friend void PrintTo(const DivisionCase& c, std::ostream* out) {
    *out << c.a << "/" << c.b;
  }
};

class DivisionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionTest, RoundsAsNamed) {
  const DivisionCase& c = GetParam();
  EXPECT_EQ(FloorDiv(c.a, c.b), c.floor);
  EXPECT_EQ(CeilDiv(c.a, c.b), c.ceil);
  EXPECT_EQ(RoundDiv(c.a, c.b), c.round);
}

// Halves round away from zero: 7/2 gives 4 and -7/2 gives -4. The divisors are all positive.
INSTANTIATE_TEST_SUITE_P(Signs, DivisionTest,
                         ::testing::Values(DivisionCase{7, 2, 3, 4, 4},
                                           DivisionCase{-7, 2, -4, -3, -4},
                                           DivisionCase{6, 3, 2, 2, 2},
                                           DivisionCase{-6, 3, -2, -2, -2},
                                           DivisionCase{0, 5, 0, 0, 0},
                                           DivisionCase{1, 3, 0, 1, 0},
                                           DivisionCase{-1, 3, -1, 0, 0},
                                           DivisionCase{2, 3, 0, 1, 1},
                                           DivisionCase{-2, 3, -1, 0, -1}),
                         [](const auto& info) {
                           // Test names may not hold a minus sign, so -7 and 2 become "Minus7By2".
                           const DivisionCase& c = info.param;
                           return (c.a < 0 ? "Minus" : "") +
                                  std::to_string(c.a < 0 ? -c.a : c.a) + "By" +
                                  std::to_string(c.b);
                         });

TEST(SquareRootFloorTest, IsTheLargestRootNotAbove) {
  // 99980001 is 9999 squared, and one less must give 9998. The largest value is 2147483647
  // squared, where (w + 1) squared is 2^62 and still fits.
  for (int64_t n : {0LL, 1LL, 2LL, 3LL, 4LL, 15LL, 16LL, 17LL, 99980001LL,
                    99980000LL, 4611686014132420609LL}) {
    const int64_t w = SquareRootFloor(n);
    EXPECT_LE(w * w, n) << n;
    EXPECT_GT((w + 1) * (w + 1), n) << n;
  }
  // A negative number has no root; the answer is 0.
  EXPECT_EQ(SquareRootFloor(-5), 0);
}

}  // namespace
}  // namespace quirnaldo::orchard
