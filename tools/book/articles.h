// The content of the book's pages, the same on a page of its own and in
// the whole book: each piece starts with a heading of the level given.
#ifndef QUIRNALDO_TOOLS_BOOK_ARTICLES_H_
#define QUIRNALDO_TOOLS_BOOK_ARTICLES_H_

#include <span>
#include <string>

#include "book/book.h"
#include "book/linker.h"

namespace quirnaldo::book {

// A fruit: its six groups under the program's labels, with links to the
// characteristics, elements and ailments its page names.
std::string FruitArticle(const Book& book, const FruitEntry& fruit,
                         const Linker& linker, int level);

// A characteristic, an ailment (with the caveat) or an element (with its
// profile): its fruits, linked, and the fruits whose pages name it besides.
std::string ListArticle(const Book& book, const ListEntry& entry,
                        const Linker& linker, int level);

// A list of the records of `kind`, each linked, numbered as in the program.
std::string ListIndex(const Book& book, Kind kind, const Linker& linker,
                      std::string_view section = {});

// The heading of a list of `kind`, from its list screen.
const std::string& ListHeading(const Book& book, Kind kind);

// The framed pages of a screen as one text under the first page's title.
std::string TextArticle(std::span<const TextPage> pages, int level);

// Option 6's note, then the elements linked to their profiles.
std::string ClarificationArticle(const Book& book, const Linker& linker,
                                 int level);

// The page of sources, their date and the limits of the book.
std::string SourcesArticle(const Book& book, const Linker& linker, int level);

// The main menu's eight options, linked to what they open.
std::string MenuList(const Book& book, const Linker& linker);

// The profile's section name in a record's page.
inline constexpr std::string_view kProfileSection = "profilo";

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_ARTICLES_H_
