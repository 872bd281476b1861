// The normal form of a source, which `dump` prints back from a binary file:
// the source without its comments, its blank lines and the key lines that
// only the checker reads (`caratteristiche:`, `affezioni:`, `elementi:`,
// `chiavi:`, `fonte:`), every line without trailing blanks, and the `frutti:`
// and `breve:` lines spaced as "frutti: A, B" and "breve: Full = Short".
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_NORMAL_FORM_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_NORMAL_FORM_H_

#include <string>
#include <string_view>
#include <vector>

#include "quirnaldo_dat/data_sources.h"

namespace quirnaldo::data {

std::string NormalForm(std::string_view source_text);

// The two key lines in their normal spacing.
std::string FruitsLine(const std::vector<std::string>& names);
std::string ShortFormLine(const ShortForm& form);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_NORMAL_FORM_H_
