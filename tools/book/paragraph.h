// Running text laid out in screen lines, read back as one paragraph: the
// line breaks and the blanks doubled to justify become single blanks, and a
// word split at a line's end with a hyphen becomes whole again.
#ifndef QUIRNALDO_TOOLS_BOOK_PARAGRAPH_H_
#define QUIRNALDO_TOOLS_BOOK_PARAGRAPH_H_

#include <span>
#include <string>
#include <string_view>

namespace quirnaldo::book {

// `text` (UTF-8) with every run of blanks made one and none at either end.
std::string CollapseBlanks(std::string_view text);

// The lines (UTF-8) as one paragraph. A line ending in a letter and "-"
// whose next line starts with a small letter ends in the middle of a word.
std::string JoinLines(std::span<const std::string> lines);

// "LA FRUTTA PER LA NOSTRA SALUTE" as "La frutta per la nostra salute": a
// title written all in capitals, as the screens write some, in sentence
// case; any other text as it is.
std::string SentenceCase(std::string_view title);

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_PARAGRAPH_H_
