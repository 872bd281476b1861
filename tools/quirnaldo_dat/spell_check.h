// The spell check of the sources' texts (names, page lines, profile lines;
// not the key lines, not comments) with hunspell's Italian dictionary and
// the project's own word list.
//
// Words are runs of letters; a hyphen or a full stop ends a word, and words
// with digits ("B12") are not checked. A word hyphenated at the end of a page
// line is joined with the rest on the next line of its group. Apostrophes
// are read the Italian way, since the dictionary splits words there:
// - an elision ("dell'organismo", "c'è") is two words, and the elided one
//   passes when it is a word with one of the vowels a, o, e, i restored
//   ("della") or as it stands ("l", "c");
// - an apostrophe at a word's end stands for the accent ("E'", "perche'",
//   "po'"): the word passes with its last vowel accented (grave or acute) or
//   as it stands.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_SPELL_CHECK_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_SPELL_CHECK_H_

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "quirnaldo_dat/data_set.h"

namespace quirnaldo::data {

// A text (UTF-8) and where it stands.
struct SpelledText {
  std::string file;
  int line;
  std::string text;
};

// Every text of the data set that the program shows, hyphenated words of a
// page group joined on the line where they start.
std::vector<SpelledText> SourceTexts(const DataSet& data_set);

// Moves a word hyphenated at the end of one text whole onto it, from the
// start of the next text.
void JoinHyphenatedWords(std::vector<SpelledText>& texts);

// A word as written, and for each of its parts the forms that let it pass.
struct Word {
  std::string written;
  std::vector<std::vector<std::string>> parts;
};

std::vector<Word> WordsOf(std::string_view utf8_text);

struct Misspelling {
  std::string file;
  int line;
  std::string word;

  bool operator==(const Misspelling&) const = default;
};

// The words of `texts` that have a part none of whose forms the dictionary
// knows; `unknown` holds the forms that the dictionary refuses.
std::vector<Misspelling> FindMisspellings(const std::vector<SpelledText>& texts,
                                          const std::set<std::string>& unknown);

// Every form of every word of `texts`, for the dictionary.
std::set<std::string> FormsOf(const std::vector<SpelledText>& texts);

// What hunspell made of a set of forms.
struct SpellerAnswer {
  std::optional<std::string> unavailable;  // why it could not run
  std::set<std::string> unknown;
};

// Runs `hunspell -d dictionary -p personal -l` over `forms`. The personal
// word list may hold "#" comments and blank lines, which are left out.
SpellerAnswer AskHunspell(const std::set<std::string>& forms,
                          const std::string& dictionary,
                          const std::filesystem::path& personal);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_SPELL_CHECK_H_
