/*
 * Checks how the labels found on a page are matched to the labels due, so that one missing, extra
 * or wrong line does not shift all the lines after it.
 */
#include "quirnaldo_dat/label_alignment.h"

#include <gtest/gtest.h>

namespace quirnaldo::data {
namespace {

TEST(LabelAlignmentTest, FindsTheFewestFaults) {
  // "C" opens a group, "_" continues it.
  const std::vector<std::string_view> due = {"C", "_", "_", "P", "_", "_", "E"};
  struct Case {
    std::string name;
    std::vector<std::string> found;
    std::vector<int> placement;
  };
  constexpr int kNo = kNoLine;
  for (const Case& c : {
           Case{"whole",
                {"C", "_", "_", "P", "_", "_", "E"},
                {0, 1, 2, 3, 4, 5, 6}},
           Case{"group line missing",
                {"C", "_", "_", "_", "_", "E"},
                {0, 1, 2, kNo, 3, 4, 5}},
           Case{"the later continuation missing",
                {"C", "_", "P", "_", "_", "E"},
                {0, 1, kNo, 2, 3, 4, 5}},
           Case{"extra continuation",
                {"C", "_", "_", "_", "P", "_", "_", "E"},
                {0, 1, 2, 4, 5, 6, 7}},
           Case{"mislabelled",
                {"C", "_", "_", "Q", "_", "_", "E"},
                {0, 1, 2, 3, 4, 5, 6}},
           Case{"last missing",
                {"C", "_", "_", "P", "_", "_"},
                {0, 1, 2, 3, 4, 5, kNo}},
           Case{"none", {}, {kNo, kNo, kNo, kNo, kNo, kNo, kNo}},
       }) {
    EXPECT_EQ(AlignLabels(due, c.found), c.placement) << c.name;
  }
}

}  // namespace
}  // namespace quirnaldo::data
