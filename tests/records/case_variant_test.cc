#include "records/case_variant.h"

#include <gtest/gtest.h>

namespace quirnaldo {
namespace {

TEST(CaseVariantTest, NamesEqualButForCase) {
  EXPECT_TRUE(SameNameIgnoringCase("Elecofru.dat", "ELECOFRU.DAT"));
  EXPECT_TRUE(SameNameIgnoringCase("frutta.dat", "FRUTTA.DAT"));
  EXPECT_FALSE(SameNameIgnoringCase("FRUTTA.DAT", "FRUTTA.DA"));
  EXPECT_FALSE(SameNameIgnoringCase("FRUTTA.DAT", "FRUTTA_DAT"));
  // Only ASCII letters fold: "@" and "`" sit next to "A" and "a".
  EXPECT_FALSE(SameNameIgnoringCase("@", "`"));
  EXPECT_FALSE(SameNameIgnoringCase("[", "{"));
}

}  // namespace
}  // namespace quirnaldo
