// The framed page of the information screens: the frame from row 2 to row
// 23 and the 20 body rows between, each a complete 76-character line.
#ifndef QUIRNALDO_PAGES_PAGE_BODY_H_
#define QUIRNALDO_PAGES_PAGE_BODY_H_

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/text_screen.h"

namespace quirnaldo {

inline constexpr int kPageTopRow = 2;
inline constexpr int kPageBottomRow = 23;

// A line of text alone on its body row.
struct PageLine {
  int row;
  int column;
  std::string_view text;
};

// A block of a preparation page: the name from column 7, the "|" at its
// column, the description two columns on, continuation lines below it.
struct NamedBlock {
  std::string_view name;
  int bar_column;
  std::span<const std::string_view> lines;
};

class PageBody {
 public:
  // Every body row an empty framed row.
  PageBody();

  // Replaces a body row (3-22) with a complete framed line.
  void SetRow(int row, std::string line);
  void SetLines(std::span<const PageLine> lines);
  // The lines of `text` on consecutive rows from `first_row`, each from
  // `column`, or from `first_column` for the first line.
  void SetText(int first_row, std::span<const std::string_view> text,
               int column, int first_column);
  void SetText(int first_row, std::span<const std::string_view> text,
               int column) {
    SetText(first_row, text, column, column);
  }
  void SetBlock(int first_row, const NamedBlock& block);

  // The frame and every body row, in the current colours.
  void Draw(TextScreen& screen) const;

 private:
  static constexpr int kBodyRows = kPageBottomRow - kPageTopRow - 1;
  std::array<std::string, kBodyRows> rows_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_PAGES_PAGE_BODY_H_
