// The record pages: lines written one under the other from row 1, plain
// texts or WriteUsing patterns filled with the record number and fields.
#ifndef QUIRNALDO_BROWSERS_RECORD_PAGE_H_
#define QUIRNALDO_BROWSERS_RECORD_PAGE_H_

#include <array>
#include <span>
#include <string_view>

#include "console/text_screen.h"
#include "records/record_file.h"

namespace quirnaldo {

// One line of a page (UTF-8). With neither number nor fields it is written
// as plain text (an empty one is an empty row); else it is a pattern whose
// "##" takes the record number and whose "&"s take the fields listed, by
// their 1-based numbers, 0 ending the list.
struct RecordPageLine {
  std::string_view pattern;
  bool number = false;
  std::array<int, 3> fields = {};
};

// A line (UTF-8) written from its own place, 1-based; row 0 is none.
struct PlacedLine {
  int row = 0;
  int column = 0;
  std::string_view text;
};

struct RecordPage {
  std::span<const RecordPageLine> lines;  // from row 1
  PlacedLine prompt = {};                 // after the lines
};

// Writes the lines from the cursor on, each ending with a line break, then
// the prompt.
void WriteRecordPage(TextScreen& screen, const RecordPage& page,
                     const RecordFile& file, int record_number);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_RECORD_PAGE_H_
