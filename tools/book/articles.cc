/*
 * Builds the HTML of the book's articles as strings from a finished Book. Each function opens with
 * a heading or a tag, appends paragraphs and link lists, and returns the whole piece; no state is
 * kept between calls. Record numbers and menu options count from 1 and are turned into indexes at
 * the point of lookup. Links go through LinkList, which finds the record in the Book and asks the
 * Linker for its address, so the same content can be placed on separate pages or in one. The level
 * passed in sets the top heading, and inner headings are counted from it.
 */
#include "book/articles.h"

#include <algorithm>
#include <array>
#include <set>

#include "book/book_texts.h"
#include "book/html.h"
#include "book/paragraph.h"
#include "console/fatal_error.h"

namespace quirnaldo::book {

namespace {

// The menu's options, 1-based, by what they open.
constexpr int kCharacteristicsOption = 3;
constexpr int kAilmentsOption = 4;
constexpr int kElementsOption = 5;
constexpr int kProfilesOption = 6;

// Option 3 is menu_options[2]. The reference points into the book, so it must not outlive it.
const std::string& Option(const Book& book, int number) {
  return book.texts.menu_options[number - 1];
}

// The id is escaped but css_class is written as it stands, so pass plain class names. An empty id
// leaves the attribute out. The caller has to write the closing tag.
std::string OpenArticle(std::string_view css_class, const std::string& id) {
  std::string out = "<article class=\"";
  out += css_class;
  out += "\"";
  if (!id.empty()) out += " id=\"" + Escape(id) + "\"";
  out += ">\n";
  return out;
}

// Each number is looked up with EntryOf, which throws when it is out of range. An empty label
// leaves out the line above the list, but empty numbers still give an empty list element, so
// callers that want nothing at all must test first. `tag` opens and closes the list and is not
// escaped.
std::string LinkList(const Book& book, Kind kind,
                     const std::vector<int>& numbers, const Linker& linker,
                     std::string_view tag, std::string_view label = {},
                     std::string_view section = {},
                     std::string_view css_class = "voci") {
  std::string out;
  if (!label.empty()) out += "<p class=\"vedi\">" + Escape(label) + ":</p>\n";
  out += "<";
  out += tag;
  out += " class=\"";
  out += css_class;
  out += "\">\n";
  for (int number : numbers) {
    const Entry& entry = book.EntryOf(kind, number);
    out += "<li>" + Anchor(linker.To(entry, section), entry.name) + "</li>\n";
  }
  out += "</";
  out += tag;
  out += ">\n";
  return out;
}

// Which group of a fruit page each kind of record belongs under: the
// properties, the elements contained, the ailments treated.
constexpr int kPropertyGroup = 1;
constexpr int kElementGroup = 2;
constexpr int kAilmentGroup = 3;

// The section's id is made from kProfileSection, the same name ClarificationArticle gives to its
// links; the two must agree or those links miss the profile. It reads the first three profile
// labels, in order: traits, deficiency, fruits.
std::string ProfileSection(const Book& book, const ListEntry& element,
                           const Linker& linker, int level) {
  const std::vector<std::string>& labels = book.texts.profile_labels;
  std::string out = "<section class=\"profilo\" id=\"" +
                    Escape(linker.SectionId(element.entry, kProfileSection)) +
                    "\">\n";
  out += Heading(level, Option(book, kProfilesOption));
  out += Heading(level + 1, labels[0]) + Paragraph(element.profile_traits);
  out += Heading(level + 1, labels[1]) + Paragraph(element.profile_deficiency);
  out += Heading(level + 1, labels[2]);
  out += LinkList(book, Kind::kFruit, element.profile_fruits, linker, "ul");
  out += "</section>\n";
  return out;
}

// The default stands for elements. ListArticle is the caller, with kinds that have a list of their
// own; a fruit's labels come from fruit_labels instead.
const std::string& LabelOf(const Book& book, Kind kind) {
  switch (kind) {
    case Kind::kCharacteristic:
      return book.texts.characteristic_label;
    case Kind::kAilment:
      return book.texts.ailment_label;
    default:
      return book.texts.element_label;
  }
}

// With no default, a compiler can warn when a new Kind lacks a class. The views point to string
// literals, so they stay valid after the return.
std::string_view ClassOf(Kind kind) {
  switch (kind) {
    case Kind::kFruit:
      return "scheda frutto";
    case Kind::kCharacteristic:
      return "scheda caratteristica";
    case Kind::kAilment:
      return "scheda affezione";
    case Kind::kElement:
      return "scheda elemento";
  }
  return {};
}

// "2026-12-25" as "25 dicembre 2026".
std::string ItalianDate(const std::string& iso) {
  constexpr std::string_view kMonths[] = {
      "gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
      "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
  // The length and both dashes are checked first, so each substr below starts inside the string.
  if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') {
    throw FatalError("The book's date is not YYYY-MM-DD: " + iso,
                     {"BOOK", 6, 1});
  }
  const int month = std::stoi(iso.substr(5, 2));
  // Going through a number drops a leading zero: "05" is printed as 5.
  const int day = std::stoi(iso.substr(8, 2));
  // The month's range also keeps kMonths[month - 1] inside its twelve names.
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    throw FatalError("The book's date is not YYYY-MM-DD: " + iso,
                     {"BOOK", 6, 2});
  }
  return std::to_string(day) + " " + std::string(kMonths[month - 1]) + " " +
         iso.substr(0, 4);
}

std::string Caveat(const Linker& linker) {
  return "<p class=\"avvertenza\">" + Escape(kCaveat) + " " +
         Anchor(linker.ToPage(kSourcesPage), kSourcesTitle) + "</p>\n";
}

}  // namespace

// Each group's text comes first, then the links for the records it names. Groups and fruit_labels
// run in parallel, so their order must stay the same.
std::string FruitArticle(const Book& book, const FruitEntry& fruit,
                         const Linker& linker, int level) {
  std::string out =
      OpenArticle(ClassOf(Kind::kFruit), linker.ArticleId(fruit.entry));
  out += Heading(level, fruit.entry.name);
  for (size_t g = 0; g < fruit.groups.size(); ++g) {
    out += "<section>\n" + Heading(level + 1, book.texts.fruit_labels[g]);
    out += Paragraph(fruit.groups[g]);
    // g counts from 0, so the properties are the second group. An empty list is skipped to avoid a
    // label with nothing under it.
    if (g == kPropertyGroup && !fruit.characteristics.empty()) {
      out += LinkList(book, Kind::kCharacteristic, fruit.characteristics,
                      linker, "ul", Option(book, kCharacteristicsOption));
    } else if (g == kElementGroup && !fruit.elements.empty()) {
      out += LinkList(book, Kind::kElement, fruit.elements, linker, "ul",
                      Option(book, kElementsOption));
    } else if (g == kAilmentGroup && !fruit.ailments.empty()) {
      out += LinkList(book, Kind::kAilment, fruit.ailments, linker, "ul",
                      Option(book, kAilmentsOption));
    }
    out += "</section>\n";
  }
  out += "</article>\n";
  return out;
}

std::string ListArticle(const Book& book, const ListEntry& entry,
                        const Linker& linker, int level) {
  const Kind kind = entry.entry.kind;
  std::string out = OpenArticle(ClassOf(kind), linker.ArticleId(entry.entry));
  out += Heading(level, entry.entry.name);
  // Placed before the fruits, so that the caveat is read ahead of them.
  if (kind == Kind::kAilment) out += Caveat(linker);
  out += Heading(level + 1, LabelOf(book, kind));
  // Ordered, because the record's own fruits keep the order they have in its source; the fruits
  // added from other pages below get a plain list.
  out += LinkList(book, Kind::kFruit, entry.fruits, linker, "ol");
  if (!entry.source.empty()) {
    out += "<p class=\"fonte\">" + Escape(kSourceLabel) + ": " +
           Escape(entry.source) + " (" +
           Anchor(linker.ToPage(kSourcesPage), kSourcesTitle) + ")</p>\n";
  }
  if (!entry.also_named_by.empty()) {
    out += Heading(level + 1, kAlsoNamedBy);
    out += LinkList(book, Kind::kFruit, entry.also_named_by, linker, "ul");
  }
  // The section's own heading is level + 1 and its inner ones level + 2, beside and below the
  // fruits' heading.
  if (kind == Kind::kElement)
    out += ProfileSection(book, entry, linker, level + 1);
  out += "</article>\n";
  return out;
}

const std::string& ListHeading(const Book& book, Kind kind) {
  switch (kind) {
    case Kind::kFruit:
      return book.texts.fruit_list;
    case Kind::kCharacteristic:
      return book.texts.characteristic_list;
    case Kind::kAilment:
      return book.texts.ailment_list;
    case Kind::kElement:
      return book.texts.element_list;
  }
  return book.texts.fruit_list;
}

// Numbers every record from 1 to the count and leaves the numbering to the ordered list. Printed
// numbers therefore match record numbers as long as record n stands at position n.
std::string ListIndex(const Book& book, Kind kind, const Linker& linker,
                      std::string_view section) {
  std::vector<int> numbers;
  // Fruits are counted apart because ListOf throws for them.
  const int count = kind == Kind::kFruit
                        ? static_cast<int>(book.fruits.size())
                        : static_cast<int>(book.ListOf(kind).size());
  for (int n = 1; n <= count; ++n) numbers.push_back(n);
  return LinkList(book, kind, numbers, linker, "ol", {}, section, "elenco");
}

// Joins pages into running text. Paragraphs wait in a list instead of being written at once, so
// that the next block, even on the next page, can still extend the last one: "La mela" followed by
// a continuing "è dolce" becomes "La mela è dolce". `pages` must not be empty, since the title is
// taken from the first.
std::string TextArticle(std::span<const TextPage> pages, int level) {
  std::string out = Heading(level, SentenceCase(pages.front().title));
  std::vector<std::string> paragraphs;
  std::string body;
  auto flush = [&]() {
    for (const std::string& p : paragraphs) body += Paragraph(p);
    paragraphs.clear();
  };
  for (const TextPage& page : pages) {
    for (const TextBlock& block : page.blocks) {
      if (!block.term.empty()) {
        // Text gathered so far belongs before this term's heading, so it is written out first.
        flush();
        body += Heading(level + 1, SentenceCase(block.term));
        for (const std::string& p : block.paragraphs) body += Paragraph(p);
        continue;
      }
      for (size_t i = 0; i < block.paragraphs.size(); ++i) {
        // Just the first paragraph of a block can continue an earlier one. After a term the
        // waiting list is empty, so a continuing block starts a new paragraph.
        if (i == 0 && block.continues && !paragraphs.empty()) {
          paragraphs.back() += " " + block.paragraphs[0];
        } else {
          paragraphs.push_back(block.paragraphs[i]);
        }
      }
    }
  }
  // Writes the paragraphs still waiting after the last block; without it the end of the text would
  // be lost.
  flush();
  return out + body;
}

std::string ClarificationArticle(const Book& book, const Linker& linker,
                                 int level) {
  // Wraps the single page as a span of length 1, without copying it.
  std::string out = TextArticle({&book.texts.clarification, 1}, level);
  out += Heading(level + 1, book.texts.element_list);
  out += ListIndex(book, Kind::kElement, linker, kProfileSection);
  return out;
}

std::string SourcesArticle(const Book& book, const Linker& linker, int level) {
  std::string out = Heading(level, kSourcesTitle);
  out += Heading(level + 1, kLimitsHeading);
  for (std::string_view limit : kLimits) out += Paragraph(limit);
  out += Heading(level + 1, kDateHeading);
  out += Paragraph(std::string(kDateBefore) + ItalianDate(book.date) +
                   std::string(kDateAfter));
  out += Heading(level + 1, kElementSourcesHeading) +
         Paragraph(kElementSourcesIntro);
  // Each source once, with the elements that name it.
  std::vector<std::string> sources;
  for (const ListEntry& element : book.elements) {
    // A linear search instead of a set keeps the sources in the order in which the elements first
    // name them.
    if (std::find(sources.begin(), sources.end(), element.source) ==
        sources.end()) {
      sources.push_back(element.source);
    }
  }
  out += "<ul class=\"fonti\">\n";
  std::set<std::string_view> cited;
  for (const std::string& source : sources) {
    std::vector<int> numbers;
    for (const ListEntry& element : book.elements) {
      // Sources are grouped by exact text, so two that differ by one character become two items.
      if (element.source == source) numbers.push_back(element.entry.number);
    }
    out += "<li><p>" + Escape(source) + "</p>\n";
    out += LinkList(book, Kind::kElement, numbers, linker, "ul");
    out += "</li>\n";
    for (const Citation& citation : kCitations) {
      // The key may stand anywhere in the source, and one source can cite several works. The set
      // holds each key once however many sources name it.
      if (source.find(citation.key) != std::string::npos)
        cited.insert(citation.key);
    }
  }
  out += "</ul>\n";
  if (!cited.empty()) {
    out += Heading(level + 1, kCitationsHeading) + "<ul>\n";
    // Walks the table again rather than the set, so the works appear in table order, not sorted by
    // key.
    for (const Citation& citation : kCitations) {
      if (cited.count(citation.key))
        out += "<li>" + Escape(citation.text) + "</li>\n";
    }
    out += "</ul>\n";
  }
  out += Heading(level + 1, kOtherTextsHeading) + Paragraph(kOtherTexts);
  return out;
}

std::string MenuList(const Book& book, const Linker& linker) {
  // In the order of the menu, since target i is paired with menu_options[i] below. Changing one
  // order without the other would send an option to the wrong page.
  const std::array<std::string, 8> targets = {
      linker.ToPage(kIntroductionPage),
      linker.ToPage(ListPageOf(Kind::kFruit)),
      linker.ToPage(ListPageOf(Kind::kCharacteristic)),
      linker.ToPage(ListPageOf(Kind::kAilment)),
      linker.ToPage(ListPageOf(Kind::kElement)),
      linker.ToPage(kClarificationPage),
      linker.ToPage(kPreparationsPage),
      std::string(kProgramPage),
  };
  std::string out = "<ol class=\"menu\">\n";
  for (size_t i = 0; i < targets.size(); ++i) {
    out += "<li>" + Anchor(targets[i], book.texts.menu_options[i]) + "</li>\n";
  }
  out += "</ol>\n";
  return out;
}

}  // namespace quirnaldo::book
