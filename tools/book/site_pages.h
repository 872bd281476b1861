// Every page of the book's site as a finished document, and what search
// finds in each.
#ifndef QUIRNALDO_TOOLS_BOOK_SITE_PAGES_H_
#define QUIRNALDO_TOOLS_BOOK_SITE_PAGES_H_

#include <string>
#include <vector>

#include "book/book.h"

namespace quirnaldo::book {

struct SitePage {
  std::string file = {};  // "frutto-arancia.html"
  std::string title = {};
  std::string html = {};
  // For the search index: the kind of page, empty for a page search leaves
  // out, and the main content's HTML.
  std::string kind = {};
  std::string content = {};
};

// The home page, the introduction, the four lists and their records, the
// note of option 6, the preparations, the sources, search and the whole
// book in one page.
std::vector<SitePage> MakeSitePages(const Book& book);

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_SITE_PAGES_H_
