// The book's content: the five sources' records, linked to one another by
// number, and the texts of the program's screens.
#ifndef QUIRNALDO_TOOLS_BOOK_BOOK_H_
#define QUIRNALDO_TOOLS_BOOK_BOOK_H_

#include <array>
#include <string>
#include <vector>

#include "book/program_texts.h"
#include "quirnaldo_dat/data_set.h"

namespace quirnaldo::book {

enum class Kind { kFruit, kCharacteristic, kAilment, kElement };

struct Entry {
  Kind kind = Kind::kFruit;
  int number = 0;  // from 1, the record number
  std::string name;
  std::string slug;
};

struct FruitEntry {
  Entry entry;
  // The six groups of the page's lines, each as one paragraph.
  std::array<std::string, 6> groups;
  std::vector<int> characteristics;
  std::vector<int> ailments;
  std::vector<int> elements;
};

// A characteristic, ailment or element, with its element profile if any.
struct ListEntry {
  Entry entry;
  std::vector<int> fruits;         // the record's, in its order
  std::vector<int> also_named_by;  // fruits whose page lists it besides
  std::string source;              // `fonte:`, elements only
  std::string profile_traits;      // the element profile, elements only
  std::string profile_deficiency;
  std::vector<int> profile_fruits;
};

struct Book {
  ProgramTexts texts;
  std::string date;  // when the texts and data were last revised
  std::vector<FruitEntry> fruits;
  std::vector<ListEntry> characteristics;
  std::vector<ListEntry> ailments;
  std::vector<ListEntry> elements;

  const std::vector<ListEntry>& ListOf(Kind kind) const;
  const Entry& EntryOf(Kind kind, int number) const;
};

// Every source must be there and whole; a fruit named that the fruit
// source lacks, or two records of one kind with the same file name, are a
// FatalError.
Book MakeBook(const data::DataSet& data, ProgramTexts texts, std::string date);

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_BOOK_H_
