// Data-file names as the program spells them meet files whose names differ
// only in the case of their letters, as on the system the data comes from.
#ifndef QUIRNALDO_RECORDS_CASE_VARIANT_H_
#define QUIRNALDO_RECORDS_CASE_VARIANT_H_

#include <optional>
#include <string>
#include <string_view>

namespace quirnaldo {

// True when the two names are equal but for the case of ASCII letters.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// A file of the current folder whose name differs from `name` in case only
// (never `name` itself); of several, the first in byte order. Ends in
// FatalError when the folder cannot be read.
std::optional<std::string> FindCaseVariant(std::string_view name);

}  // namespace quirnaldo

#endif  // QUIRNALDO_RECORDS_CASE_VARIANT_H_
