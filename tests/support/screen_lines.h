// Expected screen lines, built from texts at their 1-based screen columns.
#ifndef QUIRNALDO_TESTS_SUPPORT_SCREEN_LINES_H_
#define QUIRNALDO_TESTS_SUPPORT_SCREEN_LINES_H_

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "console/text_screen.h"

namespace quirnaldo::testing {

using Placed = std::pair<int, std::string_view>;

// Columns `first` to `last` of a row (UTF-8): blanks with the texts placed
// on them.
std::string Line(int first, int last, std::initializer_list<Placed> texts);
// A whole row of 80 columns.
inline std::string Row(std::initializer_list<Placed> texts) {
  return Line(1, 80, texts);
}

// Columns 3-78 of a framed body row: "║", the texts on blanks, "║".
std::string Framed(std::initializer_list<Placed> texts = {});

std::string Blanks(int count);

// Expects each row given to read as given (80 characters, UTF-8) and every
// other row to be blank.
void ExpectScreenRows(const TextScreen& screen,
                      const std::map<int, std::string>& rows);

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_SUPPORT_SCREEN_LINES_H_
