// The data sources as read: every record with the source lines its parts
// came from, so that each rule can name the line it refuses.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_DATA_SOURCES_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_DATA_SOURCES_H_

#include <string>
#include <vector>

#include "quirnaldo_dat/source_kind.h"

namespace quirnaldo::data {

// A text of a record (UTF-8, trailing blanks dropped) and its source line;
// line 0 marks a line that the source lacks.
struct TextLine {
  int line = 0;
  std::string text;
};

// The numbers of a `caratteristiche:`, `affezioni:` or `elementi:` line;
// line 0 when the block has no such line.
struct NumberList {
  int line = 0;
  std::vector<int> numbers;
};

struct FruitPage {
  int line = 0;  // of the header
  int number = 0;
  std::string name;
  NumberList characteristics;
  NumberList ailments;
  NumberList elements;
  std::vector<TextLine> lines;  // kFruitPageLines.size() once read whole
};

// A characteristic, ailment or element with the fruits it names.
struct ListRecord {
  int line = 0;
  int number = 0;
  std::string name;
  int keys_line = 0;
  std::vector<std::string> keys;  // as written, UTF-8
  std::vector<TextLine> fruits;   // the "1)" ... lines, full names
  TextLine source;                // `fonte:`, elements only; line 0 if none
};

// `breve: Full name = Short`.
struct ShortForm {
  int line = 0;
  std::string full;
  std::string short_form;
};

struct ProfileRecord {
  int line = 0;
  int number = 0;
  std::string name;
  std::vector<TextLine> lines;  // kProfileLines.size() once read whole
  int fruits_line = 0;
  std::vector<std::string> fruits;  // full names from `frutti:`
};

struct FruitSource {
  std::string file;
  std::vector<FruitPage> pages;
};

struct ListSource {
  SourceKind kind = SourceKind::kCharacteristics;
  std::string file;
  std::vector<ListRecord> records;
};

struct ProfileSource {
  std::string file;
  std::vector<ShortForm> short_forms;
  std::vector<ProfileRecord> records;
};

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_DATA_SOURCES_H_
