/*
 * Turns the parsed data sources into one Book whose records refer to each other by number.
 * MakeBook works in a fixed order: fruits first, because the lists turn fruit names into numbers
 * by searching them; then the three lists; then the back links, which need both sides; then the
 * profiles, which are added to existing elements. Slugs are checked last, one kind at a time.
 * Missing sources, unknown fruit names and clashing slugs end the work with a FatalError instead
 * of leaving a broken link in the book.
 */
#include "book/book.h"

#include <algorithm>
#include <set>

#include "book/paragraph.h"
#include "book/slug.h"
#include "console/fatal_error.h"
#include "quirnaldo_dat/content_rules.h"
#include "quirnaldo_dat/source_kind.h"
#include "quirnaldo_dat/source_parser.h"

namespace quirnaldo::book {

namespace {

std::string GroupText(const std::vector<data::TextLine>& lines,
                      data::LineGroup group) {
  std::vector<std::string> texts;
  for (int i = group.first; i < group.first + group.count; ++i) {
    if (i >= static_cast<int>(lines.size())) break;
    texts.push_back(lines[i].text);
  }
  return JoinLines(texts);
}

// The page's address comes from the program's list, so that rewording
// what a record's name field adds to it leaves the address as it was.
Entry MakeEntry(Kind kind, int number, const std::string& name,
                const std::string& list_name) {
  return {kind, number, name, Slug(list_name)};
}

// Called once for each kind, so a fruit and an ailment may share a slug but two fruits may not.
void CheckSlugs(const std::vector<const Entry*>& entries) {
  std::set<std::string> seen;
  for (const Entry* entry : entries) {
    if (!seen.insert(entry->slug).second) {
      throw FatalError("Two records make the page name " + entry->slug,
                       {"BOOK", 4, 1});
    }
  }
}

// Looks up fruit numbers by name. It keeps a reference, so the fruits must outlive it and be
// complete before the first lookup.
class FruitNumbers {
 public:
  explicit FruitNumbers(const std::vector<FruitEntry>& fruits)
      : fruits_(fruits) {}
  // The name must match exactly, capitals included. An unknown name throws, so a misspelt fruit
  // stops the build.
  int Of(const std::string& name) const {
    for (const FruitEntry& fruit : fruits_) {
      if (fruit.entry.name == name) return fruit.entry.number;
    }
    throw FatalError("No fruit page for \"" + name + "\"", {"BOOK", 4, 2});
  }
  std::vector<int> Of(const std::vector<std::string>& names) const {
    std::vector<int> numbers;
    for (const std::string& name : names) {
      // Empty names are skipped rather than looked up, so the result can be shorter than the
      // input.
      if (!name.empty()) numbers.push_back(Of(name));
    }
    return numbers;
  }

 private:
  const std::vector<FruitEntry>& fruits_;
};

std::vector<ListEntry> MakeList(Kind kind, const data::ListSource& source,
                                const FruitNumbers& numbers) {
  std::vector<ListEntry> list;
  for (const data::ListRecord& record : source.records) {
    ListEntry entry;
    const std::vector<std::string>& names_in_list =
        data::RecordNames(source.kind, data::ProgramCatalog());
    // Record 3 takes the third name of the program's list. A number outside that list falls back
    // on the record's own name.
    const std::string& list_name =
        record.number >= 1 &&
                record.number <= static_cast<int>(names_in_list.size())
            ? names_in_list[record.number - 1]
            : record.name;
    entry.entry = MakeEntry(kind, record.number, record.name, list_name);
    std::vector<std::string> names;
    // A field may qualify its fruit ("Mela (tracce)"): the link is the fruit's.
    for (const data::TextLine& fruit : record.fruits)
      names.push_back(data::FruitInField(fruit.text));
    entry.fruits = numbers.Of(names);
    entry.source = record.source.text;
    list.push_back(std::move(entry));
  }
  return list;
}

// The fruits whose page lists a record that does not list them back.
void AddBackLinks(std::vector<ListEntry>& list, const FruitEntry& fruit,
                  const std::vector<int>& listed) {
  for (int number : listed) {
    // This is where the numbers copied from the fruit pages are checked: with 20 records, 0 and 21
    // both throw.
    if (number < 1 || number > static_cast<int>(list.size())) {
      throw FatalError(fruit.entry.name + " names a record that is missing",
                       {"BOOK", 4, 3});
    }
    ListEntry& entry = list[number - 1];
    const int self = fruit.entry.number;
    // A fruit the record lists itself is already linked on its page and is not added a second
    // time.
    if (std::find(entry.fruits.begin(), entry.fruits.end(), self) ==
        entry.fruits.end()) {
      entry.also_named_by.push_back(self);
    }
  }
}

// Gives access to a source that must be present, or throws with `what` naming the one that is
// absent. The result refers into the optional and is not a copy.
template <typename T>
const T& Whole(const std::optional<T>& source, const char* what) {
  if (!source) {
    throw FatalError(std::string("The data lack ") + what, {"BOOK", 4, 4});
  }
  return *source;
}

}  // namespace

const std::vector<ListEntry>& Book::ListOf(Kind kind) const {
  switch (kind) {
    case Kind::kCharacteristic:
      return characteristics;
    case Kind::kAilment:
      return ailments;
    case Kind::kElement:
      return elements;
    case Kind::kFruit:
      break;
  }
  // Reached for kFruit, whose entries have another type and so cannot be returned as a list of
  // ListEntry.
  throw FatalError("Fruits are no list record", {"BOOK", 4, 5});
}

// Numbers start at 1. at() throws on a number out of range; 0 becomes a huge index and throws too.
const Entry& Book::EntryOf(Kind kind, int number) const {
  if (kind == Kind::kFruit) return fruits.at(number - 1).entry;
  return ListOf(kind).at(number - 1).entry;
}

Book MakeBook(const data::DataSet& data, ProgramTexts texts, std::string date) {
  Book book;
  book.texts = std::move(texts);
  book.date = std::move(date);
  for (const data::FruitPage& page : Whole(data.fruits, "the fruits").pages) {
    FruitEntry fruit;
    // A fruit's slug comes from its page name, so here both arguments are the same.
    fruit.entry = MakeEntry(Kind::kFruit, page.number, page.name, page.name);
    for (size_t g = 0; g < fruit.groups.size(); ++g) {
      fruit.groups[g] = GroupText(page.lines, data::kFruitPageGroups[g]);
    }
    // Copied unchecked at this point, as the lists do not exist yet; AddBackLinks checks the
    // numbers later.
    fruit.characteristics = page.characteristics.numbers;
    fruit.ailments = page.ailments.numbers;
    fruit.elements = page.elements.numbers;
    book.fruits.push_back(std::move(fruit));
  }
  const FruitNumbers numbers(book.fruits);
  book.characteristics =
      MakeList(Kind::kCharacteristic,
               Whole(data.characteristics, "characteristics"), numbers);
  book.ailments =
      MakeList(Kind::kAilment, Whole(data.ailments, "ailments"), numbers);
  book.elements =
      MakeList(Kind::kElement, Whole(data.elements, "elements"), numbers);
  // Going through the fruits in book order puts each also_named_by in that order as well.
  for (const FruitEntry& fruit : book.fruits) {
    AddBackLinks(book.characteristics, fruit, fruit.characteristics);
    AddBackLinks(book.ailments, fruit, fruit.ailments);
    AddBackLinks(book.elements, fruit, fruit.elements);
  }
  const data::ProfileSource& profiles = Whole(data.profiles, "profiles");
  if (profiles.records.size() != book.elements.size()) {
    throw FatalError("Not one profile per element", {"BOOK", 4, 6});
  }
  for (const data::ProfileRecord& profile : profiles.records) {
    // The profile is placed by its own number, not by its position in the source.
    ListEntry& element = book.elements.at(profile.number - 1);
    element.profile_traits = GroupText(profile.lines, data::kProfileGroups[0]);
    element.profile_deficiency =
        GroupText(profile.lines, data::kProfileGroups[1]);
    element.profile_fruits = numbers.Of(profile.fruits);
  }
  for (Kind kind : {Kind::kCharacteristic, Kind::kAilment, Kind::kElement}) {
    std::vector<const Entry*> entries;
    // The pointers lead into the book's vectors, which must not grow while they are in use.
    for (const ListEntry& entry : book.ListOf(kind))
      entries.push_back(&entry.entry);
    CheckSlugs(entries);
  }
  std::vector<const Entry*> fruits;
  for (const FruitEntry& fruit : book.fruits) fruits.push_back(&fruit.entry);
  CheckSlugs(fruits);
  return book;
}

}  // namespace quirnaldo::book
