// Text from outside the program (a file name, TERM, a command-line argument,
// a field of a data source) as a message shows it: every character that
// would act on the terminal reading the message written as an escape, and a
// long text cut, so that a message is always a short line of plain text.
#ifndef QUIRNALDO_CONSOLE_QUOTED_TEXT_H_
#define QUIRNALDO_CONSOLE_QUOTED_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace quirnaldo {

// A quoted text is cut after this many characters: a whole screen line.
inline constexpr size_t kQuotedLength = 80;

// What stands for the characters cut off.
inline constexpr std::string_view kEllipsis = "\u2026";

// `text` with each control character, each Unicode character that changes
// the direction or the lines of what follows, each byte that is not UTF-8
// and each backslash written as an escape: \t \n \r \\, \xHH for a byte,
// \uHHHH for a character. At most `limit` characters of `text` are shown,
// the ellipsis standing for the rest.
std::string Visible(std::string_view text,
                    size_t limit = std::string_view::npos);

// Visible(text, limit) between double quotes, a double quote in it escaped
// as \"; the ellipsis of a cut text follows the closing quote.
std::string Quoted(std::string_view text, size_t limit = kQuotedLength);

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_QUOTED_TEXT_H_
