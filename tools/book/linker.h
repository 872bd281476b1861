// Where a record or a page of the book is: a file of its own on the site,
// or a place in the one page that holds the whole book for print.
#ifndef QUIRNALDO_TOOLS_BOOK_LINKER_H_
#define QUIRNALDO_TOOLS_BOOK_LINKER_H_

#include <string>
#include <string_view>

#include "book/book.h"

namespace quirnaldo::book {

enum class LinkMode { kPages, kWholeBook };

// The fixed pages, by the name of their file without ".html".
inline constexpr std::string_view kHomePage = "index";
inline constexpr std::string_view kIntroductionPage = "introduzione";
inline constexpr std::string_view kClarificationPage = "precisazione";
inline constexpr std::string_view kPreparationsPage = "preparazioni";
inline constexpr std::string_view kSourcesPage = "fonti";
inline constexpr std::string_view kSearchPage = "cerca";
inline constexpr std::string_view kWholeBookPage = "libro";
inline constexpr std::string_view kPdfFile = "quirnaldo.pdf";
// The program's page, one folder up.
inline constexpr std::string_view kProgramPage = "../index.html";

// The list page of each kind.
std::string_view ListPageOf(Kind kind);

class Linker {
 public:
  explicit Linker(LinkMode mode) : mode_(mode) {}

  LinkMode mode() const { return mode_; }
  // "frutto-arancia.html", the record's own file.
  static std::string FileOf(const Entry& entry);
  // The link to a record, or to one of its sections.
  std::string To(const Entry& entry, std::string_view section = {}) const;
  // The link to a fixed page or a list page.
  std::string ToPage(std::string_view page) const;
  // The id of a record's section: unique in the whole book.
  std::string SectionId(const Entry& entry, std::string_view section) const;
  // The id a record's article carries: none on its own page.
  std::string ArticleId(const Entry& entry) const;

 private:
  LinkMode mode_;
};

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_LINKER_H_
