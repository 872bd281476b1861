// What the terminal's compiled terminfo entry says, read straight from the
// file: how many colours it shows (`max_colors`) and whether it can place
// the cursor (`cursor_address`).
#ifndef QUIRNALDO_PLATFORM_TERMINFO_H_
#define QUIRNALDO_PLATFORM_TERMINFO_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirnaldo {

// `max_colors` of a compiled entry (either number format): 0 when the
// entry gives none, nullopt when it is not a valid entry.
std::optional<int> MaxColorsOfEntry(std::string_view entry);

// Whether a compiled entry has `cursor_address`, or nullopt when it is not
// a valid entry.
std::optional<bool> EntryMovesCursor(std::string_view entry);

// The folders searched for entries, in order: TERMINFO, ~/.terminfo,
// TERMINFO_DIRS (an empty part stands for the system folders), then the
// system folders.
std::vector<std::string> TerminfoDirectories();

// What the first entry for `term` found in `directories` says: its
// `max_colors` and whether it has `cursor_address`; both nullopt when no
// valid entry was found. Only regular files count as entries. Names that
// could leave the folders ("/", a leading ".") are not looked up.
struct TerminalDescription {
  std::optional<int> max_colors;
  std::optional<bool> moves_cursor;
};
TerminalDescription DescribeTerminal(
    const std::string& term, const std::vector<std::string>& directories);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINFO_H_
