/*
 * Builds expected rows by laying texts over blanks, then compares them with a whole screen. The
 * work is done in CP437, where one byte is one column, and the result is turned into UTF-8 last,
 * because there a frame character takes several bytes.
 */
#include "support/screen_lines.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "console/cp437.h"
#include "console/text_screen.h"
#include "support/scripted_keys.h"

namespace quirnaldo::testing {

namespace {

std::string PlaceBytes(std::string line, int first,
                       std::initializer_list<Placed> texts) {
  for (const auto& [column, text] : texts) {
    const std::string bytes = Cp437(text);
    // Screen column to index: with `first` 3, column 5 is index 2.
    const size_t at = column - first;
    if (at + bytes.size() > line.size()) {
      throw std::invalid_argument("text past the line: " + std::string(text));
    }
    line.replace(at, bytes.size(), bytes);
  }
  return line;
}

}  // namespace

std::string Line(int first, int last, std::initializer_list<Placed> texts) {
  return Utf8FromCp437(
      PlaceBytes(std::string(last - first + 1, ' '), first, texts));
}

std::string Framed(std::initializer_list<Placed> texts) {
  // Columns 3 to 78 make 76 bytes. The borders go in before the texts, so a text placed on column
  // 3 or 78 replaces them.
  std::string line(76, ' ');
  line.front() = static_cast<char>(186);
  line.back() = static_cast<char>(186);
  return Utf8FromCp437(PlaceBytes(line, 3, texts));
}

std::string Blanks(int count) { return std::string(count, ' '); }

void ExpectScreenRows(const TextScreen& screen,
                      const std::map<int, std::string>& rows) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    // A row that is not in the map must be blank, so stray output fails the test as well.
    const auto given = rows.find(row);
    EXPECT_EQ(ScreenText(screen, row),
              given == rows.end() ? Blanks(80) : given->second)
        << "row " << row;
  }
}

}  // namespace quirnaldo::testing
