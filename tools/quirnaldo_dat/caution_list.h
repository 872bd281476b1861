// The words by which `check` tells a grave condition named with care from
// one named as if fruit could cure it: the list kept in the data folder
// (gravi.txt), one "key: stem" a line.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_CAUTION_LIST_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_CAUTION_LIST_H_

#include <string>
#include <string_view>
#include <vector>

#include "quirnaldo_dat/problem.h"

namespace quirnaldo::data {

inline constexpr std::string_view kCautionListName = "gravi.txt";

// Stems (UTF-8), matched as the `chiavi:` keys are: at a word's start,
// case folded.
struct CautionList {
  std::vector<std::string> grave;     // `grave:` conditions no fruit treats
  std::vector<std::string> cautions;  // `cautela:` qualifiers and cautions
  std::vector<std::string> hedges;    // `commento:` hedges in a `#` comment
};

CautionList ParseCautionList(const std::string& file, std::string_view text,
                             Problems& problems);

// The first stem of `stems` that stands in `text` (UTF-8), or empty.
std::string FirstStemIn(const std::vector<std::string>& stems,
                        std::string_view text);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_CAUTION_LIST_H_
