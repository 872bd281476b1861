// Character classes of CP437 text, as the key matcher and the spell check
// see words: letters (accented ones included), digits, case folding.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_CP437_TEXT_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_CP437_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace quirnaldo::data {

bool IsCp437Letter(uint8_t code);
// Codes 1-31: the screen acts on some (the bell, a line break, a cleared
// page) and the others are ASCII controls too, so no field may hold them.
bool IsCp437ControlCode(uint8_t code);
bool IsCp437Digit(uint8_t code);
// The lower-case form of a letter (also of the accented capitals); any
// other code unchanged.
uint8_t FoldCp437(uint8_t code);
std::string FoldCp437(std::string_view text);

// The mark some editors put before UTF-8 text; the sources may start with it.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 text in CP437, each character that has no code (or is not UTF-8)
// as "?": for reading texts already refused for it.
std::string Cp437Lenient(std::string_view utf8);

// `text` without its trailing blanks.
std::string_view TrimRight(std::string_view text);
// `text` without its leading and trailing blanks.
std::string_view Trim(std::string_view text);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_CP437_TEXT_H_
