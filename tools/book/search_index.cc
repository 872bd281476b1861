/*
 * Makes a JavaScript module that exports one array row per indexed page. A page's content goes
 * through TextOf, which strips the markup, and IndexWords, which folds the text and keeps each
 * word once, before JsonString quotes it.
 */
#include "book/search_index.h"

#include <set>

#include "book/slug.h"

namespace quirnaldo::book {

namespace {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      // Without the cast below, bytes of UTF-8 letters could be negative, fall under 0x20 and turn
      // into blanks. Real control characters do become blanks, as a JSON string can't hold them
      // raw.
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string TextOf(std::string_view html) {
  std::string out;
  bool in_tag = false;
  bool in_entity = false;
  for (char c : html) {
    if (in_tag) {
      in_tag = c != '>';
      // The blank stands in for the tag, so "<li>mela</li><li>pera</li>" doesn't run together as
      // "melapera".
      if (!in_tag) out += ' ';
    } else if (in_entity) {
      in_entity = c != ';';
    } else if (c == '<') {
      in_tag = true;
    } else if (c == '&') {
      // An entity counts as a word break and its name is dropped: "a&amp;b" gives "a b". A bare
      // "&" would swallow the text up to the next ";", so the input must be escaped markup.
      in_entity = true;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> IndexWords(std::string_view text) {
  const std::string folded = Folded(text);
  std::vector<std::string> words;
  std::set<std::string> seen;
  size_t at = 0;
  while ((at = folded.find_first_not_of(' ', at)) != std::string::npos) {
    size_t end = folded.find(' ', at);
    if (end == std::string::npos) end = folded.size();
    std::string word = folded.substr(at, end - at);
    at = end;
    // Length is in bytes, so a word of one ASCII character is left out. insert reports false for a
    // repeated word, and words keep the order of their first appearance.
    if (word.size() >= 2 && seen.insert(word).second) words.push_back(word);
  }
  return words;
}

std::string SearchIndexModule(std::span<const SitePage> pages) {
  std::string out =
      "// The book's search index, made with its pages: file, title, kind,\n"
      "// the folded words of the page.\nexport const PAGINE = [\n";
  for (const SitePage& page : pages) {
    // An empty kind keeps a page out of the search.
    if (page.kind.empty()) continue;
    std::string words;
    for (const std::string& word : IndexWords(TextOf(page.content))) {
      if (!words.empty()) words += ' ';
      words += word;
    }
    // The comma after the last row is allowed in a JavaScript array, so it needs no special case.
    out += "[" + JsonString(page.file) + "," + JsonString(page.title) + "," +
           JsonString(page.kind) + "," + JsonString(words) + "],\n";
  }
  out += "];\n";
  return out;
}

}  // namespace quirnaldo::book
