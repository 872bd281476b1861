// Whether a page mentions a record: its keys (`chiavi:`) searched in the
// lines of one group of the page.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_KEY_MATCH_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_KEY_MATCH_H_

#include <string>
#include <string_view>
#include <vector>

#include "quirnaldo_dat/data_sources.h"
#include "quirnaldo_dat/source_kind.h"

namespace quirnaldo::data {

// The lines of `group` as one CP437 text: joined by a blank, except that a
// word hyphenated at a line's end is joined back without its hyphen.
std::string GroupText(const std::vector<TextLine>& lines, LineGroup group);

// Whether `key` (UTF-8) stands in `text` (CP437), case folded, at the start
// of a word. A key is a stem and may go on into a longer word, except when
// it ends in a short word (one or two characters) or in a word with a digit:
// "vitamina a", "vit. pp", "vit. b1"; these must end where the text's word
// ends, so "vit. b1" is not found in "vit. b12".
bool KeyAppears(std::string_view key, std::string_view text);

// Whether any of `keys` stands in any of `texts`.
bool AnyKeyAppears(const std::vector<std::string>& keys,
                   const std::vector<std::string>& texts);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_KEY_MATCH_H_
