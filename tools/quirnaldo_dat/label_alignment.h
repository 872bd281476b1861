// Lines of a record against the labels due in it, matched the way a diff
// matches lines: the fewest missing, extra and mislabelled lines that
// explain what was written.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_LABEL_ALIGNMENT_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_LABEL_ALIGNMENT_H_

#include <string>
#include <string_view>
#include <vector>

namespace quirnaldo::data {

inline constexpr int kNoLine = -1;

// For each label due, the index of the line found for it (kNoLine when it
// is missing); a found line that no label takes is extra. A line takes a
// label it does not carry only where that explains more than a missing and
// an extra line would. Among equal explanations, lines keep their order and
// the later lines of a group are the ones missing.
std::vector<int> AlignLabels(const std::vector<std::string_view>& due,
                             const std::vector<std::string>& found);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_LABEL_ALIGNMENT_H_
