// Checks shared by the tests of the framed information pages.
#ifndef QUIRNALDO_TESTS_PAGES_PAGE_CHECKS_H_
#define QUIRNALDO_TESTS_PAGES_PAGE_CHECKS_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text_screen.h"
#include "support/scripted_keys.h"

namespace quirnaldo::testing {

struct AtColumn {
  int column;
  std::string text;  // UTF-8
};

// The 74 cells inside the frame of a body row, as CP437 bytes, with the
// given texts at their screen columns and blanks elsewhere.
inline std::string ExpectedBody(const std::vector<AtColumn>& texts) {
  std::string body(74, ' ');
  for (const AtColumn& at : texts) {
    const std::string bytes = Cp437(at.text);
    body.replace(at.column - 4, bytes.size(), bytes);
  }
  return body;
}

inline std::string BodyOf(const TextScreen& screen, int row) {
  return screen.RowText(row).substr(3, 74);
}

// Rows 2-23: the borders, "║" at columns 3 and 78 of every body row, and
// every cell of the frame in `attribute`.
inline void ExpectFramedPage(const TextScreen& screen, uint8_t attribute) {
  std::string rule;
  for (int i = 0; i < 74; ++i) rule += "═";
  EXPECT_EQ(ScreenText(screen, 2, 3, 78), "╔" + rule + "╗");
  EXPECT_EQ(ScreenText(screen, 23, 3, 78), "╚" + rule + "╝");
  for (int row = 3; row <= 22; ++row) {
    EXPECT_EQ(ScreenText(screen, row, 3, 3), "║") << "row " << row;
    EXPECT_EQ(ScreenText(screen, row, 78, 78), "║") << "row " << row;
  }
  for (int row = 2; row <= 23; ++row) {
    EXPECT_TRUE(RunHasAttribute(screen, row, 3, 78, attribute))
        << "row " << row;
  }
}

// The first and last columns holding a non-blank inside the frame; 0 when
// the row is empty.
struct TextSpan {
  int first = 0;
  int last = 0;
};
inline TextSpan SpanOf(const TextScreen& screen, int row) {
  TextSpan span;
  for (int column = 4; column <= 77; ++column) {
    if (screen.At(row, column).character == ' ') continue;
    if (span.first == 0) span.first = column;
    span.last = column;
  }
  return span;
}

inline bool IsLetter(uint8_t c) {
  static const std::string accented = Cp437("àèéìíòóùúÉ");
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         accented.find(static_cast<char>(c)) != std::string::npos;
}

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_PAGES_PAGE_CHECKS_H_
