/*
 * Turns records and page names into addresses under one of two schemes, picked by the Linker's
 * mode. With separate pages, a record is a file and a section is a fragment in it; in the whole
 * book, both are fragments of one document. Links and ids come from the same base name, so a link
 * finds its target if the markup uses the ids from a Linker in the same mode.
 */
#include "book/linker.h"

namespace quirnaldo::book {

namespace {

std::string_view PrefixOf(Kind kind) {
  switch (kind) {
    case Kind::kFruit:
      return "frutto-";
    case Kind::kCharacteristic:
      return "caratteristica-";
    case Kind::kAilment:
      return "affezione-";
    case Kind::kElement:
      return "elemento-";
  }
  return {};
}

// The prefix keeps records of different kinds apart even when their slugs are equal.
std::string BaseOf(const Entry& entry) {
  return std::string(PrefixOf(entry.kind)) + entry.slug;
}

}  // namespace

std::string_view ListPageOf(Kind kind) {
  switch (kind) {
    case Kind::kFruit:
      return "frutti";
    case Kind::kCharacteristic:
      return "caratteristiche";
    case Kind::kAilment:
      return "affezioni";
    case Kind::kElement:
      return "elementi";
  }
  return {};
}

std::string Linker::FileOf(const Entry& entry) {
  return BaseOf(entry) + ".html";
}

// For a fruit with slug "arancia" and section "usi", separate pages give "frutto-arancia.html#usi"
// and the whole book gives "#frutto-arancia-usi".
std::string Linker::To(const Entry& entry, std::string_view section) const {
  if (mode_ == LinkMode::kWholeBook) {
    return "#" + (section.empty() ? BaseOf(entry) : SectionId(entry, section));
  }
  std::string link = FileOf(entry);
  if (!section.empty()) {
    link += "#";
    link += section;
  }
  return link;
}

std::string Linker::ToPage(std::string_view page) const {
  if (mode_ == LinkMode::kWholeBook) return "#" + std::string(page);
  return std::string(page) + ".html";
}

std::string Linker::SectionId(const Entry& entry,
                              std::string_view section) const {
  // Alone in its file, a record can use the bare section name. In the whole book the same name
  // recurs for other records, hence the base in front.
  if (mode_ == LinkMode::kPages) return std::string(section);
  return BaseOf(entry) + "-" + std::string(section);
}

std::string Linker::ArticleId(const Entry& entry) const {
  return mode_ == LinkMode::kWholeBook ? BaseOf(entry) : std::string();
}

}  // namespace quirnaldo::book
