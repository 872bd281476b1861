// The search index, built with the pages: for each page search can find,
// its file, title, kind and the words of its text, folded (small letters,
// no accents), each once. The page's script matches the beginnings of
// words, so "aranc" finds Arancia and "diabet" the diabetes page.
#ifndef QUIRNALDO_TOOLS_BOOK_SEARCH_INDEX_H_
#define QUIRNALDO_TOOLS_BOOK_SEARCH_INDEX_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "book/site_pages.h"

namespace quirnaldo::book {

// The text of `html` without its tags; entities as a blank.
std::string TextOf(std::string_view html);

// The distinct folded words of `text` of two letters or more, in order.
std::vector<std::string> IndexWords(std::string_view text);

// The index as a JavaScript module exporting PAGINE.
std::string SearchIndexModule(std::span<const SitePage> pages);

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_SEARCH_INDEX_H_
