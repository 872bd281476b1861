/*
 * Joins the lines of a group into one text and searches such texts for keys. A key arrives as
 * UTF-8 and is converted first, while the text must already be CP437, as GroupText returns it;
 * both are then folded, so that plain byte search can compare them. A hit counts only when both
 * its ends satisfy the word rules, and a hit that fails them does not stop the search.
 */
#include "quirnaldo_dat/key_match.h"

#include <algorithm>

#include "console/cp437.h"
#include "quirnaldo_dat/cp437_text.h"

namespace quirnaldo::data {

namespace {

bool IsWordCharacter(uint8_t code) {
  return IsCp437Letter(code) || IsCp437Digit(code);
}

// Whether the key's last word is one that must end with the text's word.
bool NeedsWordEnd(std::string_view key) {
  // Walks back over the letters and digits at the key's end: "vit. b12" gives length 3 with a
  // digit, so true; "vitamina" gives 8 without one, so false. A key that ends in punctuation gives
  // 0, so false.
  size_t start = key.size();
  bool digit = false;
  while (start > 0 && IsWordCharacter(key[start - 1])) {
    digit = digit || IsCp437Digit(key[start - 1]);
    --start;
  }
  const size_t length = key.size() - start;
  return length > 0 && (length <= 2 || digit);
}

}  // namespace

std::string GroupText(const std::vector<TextLine>& lines, LineGroup group) {
  std::string text;
  for (int i = group.first;
       i < group.first + group.count && i < static_cast<int>(lines.size());
       ++i) {
    const std::string piece(Trim(Cp437Lenient(lines[i].text)));
    if (piece.empty()) continue;
    // Letters are needed on both sides of the hyphen: "ana-" and "nas" give "ananas", but "10-"
    // and "20" give "10- 20".
    const bool hyphenated = text.size() >= 2 && text.back() == '-' &&
                            IsCp437Letter(text[text.size() - 2]) &&
                            IsCp437Letter(piece.front());
    if (hyphenated) {
      text.pop_back();
    } else if (!text.empty()) {
      text += ' ';
    }
    text += piece;
  }
  return text;
}

bool KeyAppears(std::string_view key, std::string_view text) {
  const std::string folded_key = FoldCp437(Cp437Lenient(key));
  const std::string folded_text = FoldCp437(text);
  // An empty key would otherwise be found at the start of any text.
  if (folded_key.empty()) return false;
  const bool word_end = NeedsWordEnd(folded_key);
  // Moves on by one character, not by the key's length, so that overlapping hits are tried too.
  for (size_t at = folded_text.find(folded_key); at != std::string::npos;
       at = folded_text.find(folded_key, at + 1)) {
    const size_t end = at + folded_key.size();
    const bool starts_word = at == 0 || !IsCp437Letter(folded_text[at - 1]);
    const bool ends_right = !word_end || end == folded_text.size() ||
                            !IsWordCharacter(folded_text[end]);
    if (starts_word && ends_right) return true;
  }
  return false;
}

bool AnyKeyAppears(const std::vector<std::string>& keys,
                   const std::vector<std::string>& texts) {
  return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return KeyAppears(key, t);
    });
  });
}

}  // namespace quirnaldo::data
