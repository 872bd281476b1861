// The texts of the program's screens read back from the screen they were
// drawn on: a framed page as its title and paragraphs, the main menu's
// options, a list's heading, the labels of a record page.
#ifndef QUIRNALDO_TOOLS_BOOK_FRAMED_PAGE_H_
#define QUIRNALDO_TOOLS_BOOK_FRAMED_PAGE_H_

#include <array>
#include <string>
#include <vector>

#include "console/text_screen.h"

namespace quirnaldo::book {

// Lines that stand together between empty rows. A block whose first line
// holds a name and a "|" is a named one (a preparation): `term` is the name.
// `continues`: the first paragraph goes on from the page before (its first
// line is not indented as a paragraph's first line is).
struct TextBlock {
  std::string term;
  std::vector<std::string> paragraphs;
  bool continues = false;
};

struct TextPage {
  std::string title;
  std::vector<TextBlock> blocks;
};

// The framed page on `screen` (UTF-8): the first block of one line is the
// title, the last block is the prompt to go on and is left out, and so is
// a page number ("-2-").
TextPage ReadFramedPage(const TextScreen& screen);

// The eight options of the main menu, by number, without "N) ".
std::array<std::string, 8> ReadMenuOptions(const TextScreen& screen);

// The first text inside the frame of a list screen.
std::string ReadListHeading(const TextScreen& screen);

// The labels of a record page drawn with blank fields, in order: the texts
// that end in "|" or ":" and hold no number, without that ending.
std::vector<std::string> ReadRecordLabels(const TextScreen& screen);

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_FRAMED_PAGE_H_
