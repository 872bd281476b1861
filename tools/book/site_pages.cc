/*
 * Builds all the pages of the site in memory and returns them in a fixed order; no file is written
 * here. Each page passes through Page, which puts a body into the common Document frame and keeps
 * the bare body beside it for the search index. The articles are made by shared functions, and the
 * linker handed to them decides whether their links suit separate files or the one-page book.
 * Record, list and text pages take their file names from the same linker that makes the links to
 * them, so the two agree.
 */
#include "book/site_pages.h"

#include "book/articles.h"
#include "book/book_texts.h"
#include "book/html.h"
#include "book/paragraph.h"

namespace quirnaldo::book {

namespace {

// An article must get the linker of the page it ends up in: kPages names separate files, and used
// inside WholeBook it would lead readers out of the single document.
const Linker kPages(LinkMode::kPages);
const Linker kWhole(LinkMode::kWholeBook);

Crumb HomeCrumb() { return {"index.html", std::string(kHomeCrumb)}; }

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::kFruit:
      return kFruitKind;
    case Kind::kCharacteristic:
      return kCharacteristicKind;
    case Kind::kAilment:
      return kAilmentKind;
    case Kind::kElement:
      return kElementKind;
  }
  // Reached only for a value that none of the cases names; the empty kind then keeps the page out
  // of search.
  return {};
}

// Reads the first introduction text without a check, so the book's introduction must not be empty.
std::string Subtitle(const Book& book) {
  return SentenceCase(book.texts.introduction[0].title);
}

// The first sentence of a text, for the description of its page.
std::string Summary(const std::string& text) {
  // The cut keeps the full stop and drops the blank: "Dolce. Rosso." gives "Dolce.". A text whose
  // only full stop is its last character has no ". " and is taken whole.
  const size_t end = text.find(". ");
  std::string summary =
      end == std::string::npos ? text : text.substr(0, end + 1);
  // Sizes are in bytes. The search for a blank runs backwards from position 157, so at most 157
  // bytes stay and the dots bring them to 160. Cutting at a blank also keeps words and multi-byte
  // UTF-8 characters whole.
  if (summary.size() > 160)
    summary = summary.substr(0, summary.rfind(' ', 157)) + "...";
  return summary;
}

// The title comes from the frame, so the document and the search index show the same one. Left at
// its default, `kind` is empty and search leaves the page out.
SitePage Page(std::string file, PageFrame frame, std::string body,
              std::string_view kind = {}) {
  SitePage page;
  page.file = std::move(file);
  page.title = frame.title;
  page.kind = std::string(kind);
  page.content = body;
  page.html = Document(frame, body);
  return page;
}

// Links to the records before and after in the list.
std::string Neighbours(const Book& book, const Entry& entry, int count) {
  // Numbers run from 1 to `count` within a kind, so the first record gets no link back and the
  // last none forward: number 1 of 30 links only to number 2. A sole record gets an empty list.
  std::string out = "<nav class=\"vicine\" aria-label=\"";
  out += kPagesLabel;
  out += "\">\n<ul>\n";
  if (entry.number > 1) {
    const Entry& before = book.EntryOf(entry.kind, entry.number - 1);
    out += "<li><a rel=\"prev\" href=\"" + Escape(Linker::FileOf(before)) +
           "\">" + Escape(kPrevious) + ": " + Escape(before.name) +
           "</a></li>\n";
  }
  if (entry.number < count) {
    const Entry& after = book.EntryOf(entry.kind, entry.number + 1);
    out += "<li><a rel=\"next\" href=\"" + Escape(Linker::FileOf(after)) +
           "\">" + Escape(kNext) + ": " + Escape(after.name) + "</a></li>\n";
  }
  out += "</ul>\n</nav>\n";
  return out;
}

// The trail holds the pages above the record, home and then the list of its kind; the record
// itself appears only as the title.
PageFrame RecordFrame(const Book& book, const Entry& entry,
                      std::string description) {
  return {.title = entry.name,
          .description = std::move(description),
          .trail = {HomeCrumb(),
                    {kPages.ToPage(ListPageOf(entry.kind)),
                     ListHeading(book, entry.kind)}}};
}

// Keeps the order of `numbers`: {2, 5} gives the name of record 2, a comma and the name of record
// 5. No numbers give an empty string.
std::string Names(const Book& book, Kind kind,
                  const std::vector<int>& numbers) {
  std::string out;
  for (int number : numbers) {
    if (!out.empty()) out += ", ";
    out += book.EntryOf(kind, number).name;
  }
  return out;
}

// Fruits have a type and an article of their own, hence the separate loop; the other three kinds
// share ListEntry. The count passed to Neighbours must be that of the record's own kind, or the
// last record would ask for one past the end.
void AddRecordPages(const Book& book, std::vector<SitePage>& pages) {
  const int fruit_count = static_cast<int>(book.fruits.size());
  for (const FruitEntry& fruit : book.fruits) {
    pages.push_back(
        Page(Linker::FileOf(fruit.entry),
             RecordFrame(book, fruit.entry, Summary(fruit.groups[1])),
             FruitArticle(book, fruit, kPages, 1) +
                 Neighbours(book, fruit.entry, fruit_count),
             kFruitKind));
  }
  for (Kind kind : {Kind::kCharacteristic, Kind::kAilment, Kind::kElement}) {
    const std::vector<ListEntry>& list = book.ListOf(kind);
    for (const ListEntry& entry : list) {
      // A record X with the fruits A and B is described as "X: A, B.". This does not go through
      // Summary, so its length grows with the number of fruits.
      const std::string description = entry.entry.name + ": " +
                                      Names(book, Kind::kFruit, entry.fruits) +
                                      ".";
      pages.push_back(
          Page(Linker::FileOf(entry.entry),
               RecordFrame(book, entry.entry, description),
               ListArticle(book, entry, kPages, 1) +
                   Neighbours(book, entry.entry, static_cast<int>(list.size())),
               KindName(kind)));
    }
  }
}

void AddListPages(const Book& book, std::vector<SitePage>& pages) {
  for (Kind kind :
       {Kind::kFruit, Kind::kCharacteristic, Kind::kAilment, Kind::kElement}) {
    const std::string& heading = ListHeading(book, kind);
    // No kind is passed, so search leaves the lists out; the records they lead to carry a kind and
    // are found directly.
    pages.push_back(Page(kPages.ToPage(ListPageOf(kind)),
                         {.title = heading,
                          .description = heading + " · " + Subtitle(book),
                          .trail = {HomeCrumb()}},
                         Heading(1, heading) + ListIndex(book, kind, kPages)));
  }
}

// The title serves as the description too. With kPageKind these pages are open to search, unlike
// the lists.
SitePage TextPageOf(std::string_view file, const std::string& title,
                    std::string body) {
  return Page(kPages.ToPage(file),
              {.title = title, .description = title, .trail = {HomeCrumb()}},
              std::move(body), kPageKind);
}

SitePage HomePage(const Book& book) {
  std::string body = "<div class=\"copertina\">\n" + Heading(1, kBookName);
  body += "<p class=\"sottotitolo\">" + Escape(Subtitle(book)) + "</p>\n";
  body += "<img src=\"frutteto.png\" width=\"640\" height=\"400\" alt=\"" +
          Escape(kOrchardAlt) + "\">\n</div>\n";
  body += Heading(2, kMenuHeading) + MenuList(book, kPages);
  body += Heading(2, kMoreHeading) + "<ul class=\"altro\">\n";
  body +=
      "<li>" + Anchor(kPages.ToPage(kSourcesPage), kSourcesTitle) + "</li>\n";
  body += "<li>" + Anchor(kPages.ToPage(kSearchPage), kSearchTitle) + "</li>\n";
  body +=
      "<li>" + Anchor(kPages.ToPage(kWholeBookPage), kWholeBook) + "</li>\n";
  // The PDF and the program's page are linked by their constants as they stand, not through
  // kPages, because they are not among the pages made here.
  body += "<li>" + Anchor(kPdfFile, kPdf) + "</li>\n";
  body += "<li>" + Anchor(kProgramPage, kProgramLink) + "</li>\n</ul>\n";
  // No trail, since this page is where the trails of the others start, and no kind, so search does
  // not offer it.
  return Page("index.html",
              {.title = std::string(kBookName),
               .description = std::string(kHomeDescription)},
              body);
}

SitePage SearchPage() {
  std::string body = Heading(1, kSearchTitle);
  body += SearchForm("id=\"ricerca\"", "q") + Paragraph(kSearchHint);
  // Both elements start empty and wait for the script. The status role lets screen readers
  // announce text that is put there later.
  body += "<p id=\"stato\" role=\"status\"></p>\n<ol id=\"risultati\"></ol>\n";
  body += "<noscript>" + Paragraph(kNoScript) + "</noscript>\n";
  // The body already has a search form, so the frame's own is switched off. The file name is a
  // literal and has to equal what kPages gives for kSearchPage, which the home page links to;
  // "libro.html" is tied to kWholeBookPage in the same way.
  return Page(
      "cerca.html",
      {.title = std::string(kSearchTitle),
       .description = std::string(kSearchDescription),
       .trail = {HomeCrumb()},
       .scripts = "<script type=\"module\" src=\"cerca.js\"></script>\n",
       .search_form = false},
      body);
}

// The id goes into the attribute without Escape, so it must be a plain word, and it must be unique
// within the document for links to find the section.
std::string Part(std::string_view id, const std::string& content) {
  return "<section class=\"parte\" id=\"" + std::string(id) + "\">\n" +
         content + "</section>\n";
}

std::string RecordsPart(const Book& book, Kind kind) {
  std::string body = Heading(2, ListHeading(book, kind));
  body += ListIndex(book, kind, kWhole);
  if (kind == Kind::kFruit) {
    // The 3 puts each article below the level 2 heading of its list; on a page of its own the same
    // article gets 1.
    for (const FruitEntry& fruit : book.fruits)
      body += FruitArticle(book, fruit, kWhole, 3);
  } else {
    for (const ListEntry& entry : book.ListOf(kind)) {
      body += ListArticle(book, entry, kWhole, 3);
    }
  }
  return Part(ListPageOf(kind), body);
}

SitePage WholeBook(const Book& book) {
  const std::string introduction = TextArticle(book.texts.introduction, 2);
  const std::string preparations = TextArticle(book.texts.preparations, 2);
  struct Chapter {
    std::string_view id;
    std::string title;
  };
  // This table feeds only the contents list; the sections come from the Part and RecordsPart calls
  // further down. Keep both in the same order and with the same ids: a chapter added only here
  // would have a contents entry that leads nowhere.
  const Chapter chapters[] = {
      {kIntroductionPage, SentenceCase(book.texts.introduction[0].title)},
      {ListPageOf(Kind::kFruit), book.texts.fruit_list},
      {ListPageOf(Kind::kCharacteristic), book.texts.characteristic_list},
      {ListPageOf(Kind::kAilment), book.texts.ailment_list},
      {kClarificationPage, SentenceCase(book.texts.clarification.title)},
      {ListPageOf(Kind::kElement), book.texts.element_list},
      {kPreparationsPage, SentenceCase(book.texts.preparations[0].title)},
      {kSourcesPage, std::string(kSourcesTitle)},
  };
  std::string body = "<div class=\"copertina\">\n" + Heading(1, kBookName);
  body +=
      "<p class=\"sottotitolo\">" + Escape(Subtitle(book)) + "</p>\n</div>\n";
  // The navigation takes its label from the heading whose id is "indice", so that id must not be
  // used for a section.
  body += "<nav class=\"indice\" aria-labelledby=\"indice\">\n" +
          Heading(2, kContentsHeading, "indice") + "<ol>\n";
  for (const Chapter& chapter : chapters) {
    body +=
        "<li>" + Anchor(kWhole.ToPage(chapter.id), chapter.title) + "</li>\n";
  }
  body += "</ol>\n</nav>\n";
  body += Part(kIntroductionPage, introduction);
  body += RecordsPart(book, Kind::kFruit);
  body += RecordsPart(book, Kind::kCharacteristic);
  body += RecordsPart(book, Kind::kAilment);
  body += Part(kClarificationPage, ClarificationArticle(book, kWhole, 2));
  body += RecordsPart(book, Kind::kElement);
  body += Part(kPreparationsPage, preparations);
  body += Part(kSourcesPage, SourcesArticle(book, kWhole, 2));
  // No kind here: the page repeats the text of the separate pages and would turn up beside their
  // results.
  return Page("libro.html",
              {.title = std::string(kWholeBook),
               .description = std::string(kHomeDescription),
               .trail = {HomeCrumb()}},
              body);
}

}  // namespace

std::vector<SitePage> MakeSitePages(const Book& book) {
  std::vector<SitePage> pages;
  pages.push_back(HomePage(book));
  pages.push_back(TextPageOf(kIntroductionPage,
                             SentenceCase(book.texts.introduction[0].title),
                             TextArticle(book.texts.introduction, 1)));
  AddListPages(book, pages);
  AddRecordPages(book, pages);
  pages.push_back(TextPageOf(kClarificationPage,
                             SentenceCase(book.texts.clarification.title),
                             ClarificationArticle(book, kPages, 1)));
  pages.push_back(TextPageOf(kPreparationsPage,
                             SentenceCase(book.texts.preparations[0].title),
                             TextArticle(book.texts.preparations, 1)));
  pages.push_back(TextPageOf(kSourcesPage, std::string(kSourcesTitle),
                             SourcesArticle(book, kPages, 1)));
  // TextPageOf used the title as the description, so the document is built again with the sources'
  // own description. This works on the last page of the vector, so nothing may be pushed between
  // the two statements.
  pages.back().html = Document({.title = std::string(kSourcesTitle),
                                .description = std::string(kSourcesDescription),
                                .trail = {HomeCrumb()}},
                               pages.back().content);
  pages.push_back(SearchPage());
  pages.push_back(WholeBook(book));
  return pages;
}

}  // namespace quirnaldo::book
