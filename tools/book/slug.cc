/*
 * Folds UTF-8 text to small ASCII letters and digits, for file names and for search. ForEachFolded
 * hands its callback one char for each character, '\0' when there is no letter for it, and Slug
 * and Folded differ in what they make of that '\0'.
 */
#include "book/slug.h"

#include <cctype>

#include "console/fatal_error.h"

namespace quirnaldo::book {

namespace {

// The accented letters of Italian (UTF-8, after 0xC3) and their letters.
struct Accented {
  unsigned char second;
  char letter;
};
constexpr Accented kAccented[] = {
    {0xA0, 'a'}, {0xA1, 'a'}, {0x80, 'a'}, {0x81, 'a'}, {0xA8, 'e'},
    {0xA9, 'e'}, {0x88, 'e'}, {0x89, 'e'}, {0xAC, 'i'}, {0xAD, 'i'},
    {0x8C, 'i'}, {0x8D, 'i'}, {0xB2, 'o'}, {0xB3, 'o'}, {0x92, 'o'},
    {0x93, 'o'}, {0xB9, 'u'}, {0xBA, 'u'}, {0x99, 'u'}, {0x9A, 'u'},
    {0xAF, 'i'}, {0xBC, 'u'}, {0xA4, 'a'}, {0xB6, 'o'}, {0xA7, 'c'},
};

// Every character as a small ASCII letter or digit, or 0 for any other.
template <typename Emit>
void ForEachFolded(std::string_view text, Emit emit) {
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      emit(std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '\0');
      continue;
    }
    // A character not in the table is still emitted once, as '\0', however many bytes it has.
    char letter = '\0';
    if (c == 0xC3 && i + 1 < text.size()) {
      const unsigned char second = static_cast<unsigned char>(text[i + 1]);
      for (const Accented& a : kAccented) {
        if (a.second == second) letter = a.letter;
      }
    }
    // Skip the continuation bytes of the character.
    while (i + 1 < text.size() &&
           (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      ++i;
    }
    emit(letter);
  }
}

}  // namespace

std::string Slug(std::string_view utf8_name) {
  std::string slug;
  // "A, b" gives "a-b": the comma adds the hyphen and the blank finds it already there. Leading
  // separators meet an empty slug and add nothing.
  ForEachFolded(utf8_name, [&slug](char c) {
    if (c != '\0') {
      slug += c;
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  });
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  if (slug.empty()) {
    throw FatalError(
        "No file name can be made of \"" + std::string(utf8_name) + "\"",
        {"BOOK", 3, 1});
  }
  return slug;
}

std::string Folded(std::string_view utf8) {
  std::string out;
  // Blanks are not merged here: "A, b" gives "a", two blanks and "b".
  ForEachFolded(utf8, [&out](char c) { out += c == '\0' ? ' ' : c; });
  return out;
}

}  // namespace quirnaldo::book
