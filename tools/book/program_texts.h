// The texts of the program's own screens that the book shows, taken from
// the program itself: each screen is drawn on an in-memory console, as the
// user would reach it from the main menu, and read back.
#ifndef QUIRNALDO_TOOLS_BOOK_PROGRAM_TEXTS_H_
#define QUIRNALDO_TOOLS_BOOK_PROGRAM_TEXTS_H_

#include <array>
#include <string>
#include <vector>

#include "book/framed_page.h"

namespace quirnaldo::book {

struct ProgramTexts {
  std::array<std::string, 8> menu_options;
  std::array<TextPage, 2> introduction;
  std::array<TextPage, 2> preparations;
  TextPage clarification;
  // The headings of the four list screens.
  std::string fruit_list;
  std::string characteristic_list;
  std::string ailment_list;
  std::string element_list;
  // The labels of the record pages: a fruit's six groups of lines; the one
  // line over the fruits of a characteristic, an ailment, an element; an
  // element profile's characteristics, deficiency and fruits.
  std::vector<std::string> fruit_labels;
  std::string characteristic_label;
  std::string ailment_label;
  std::string element_label;
  std::vector<std::string> profile_labels;
};

// Runs the program in a scratch folder whose data files each hold one
// blank record, so that a record page shows the program's texts alone.
ProgramTexts ReadProgramTexts();

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_PROGRAM_TEXTS_H_
