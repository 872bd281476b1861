/*
 * Reads texts back out of a drawn TextScreen by their position on it. For a framed page, BodyLines
 * cuts the rows between the two side bars, Blocks groups them at empty rows, and ReadBlock turns
 * each group into a named block or running text, using the indentation kept in BodyLine. The menu
 * and the record labels are read from whole rows instead, because they are recognised by their own
 * marks. Text stays in CP437, one byte per cell, while columns matter, and becomes UTF-8 as it is
 * stored. A screen that lacks the expected shape throws a FatalError, though ReadRecordLabels just
 * returns what it finds.
 */
#include "book/framed_page.h"

#include <cctype>
#include <string_view>

#include "book/paragraph.h"
#include "console/cp437.h"
#include "console/fatal_error.h"

namespace quirnaldo::book {

namespace {

constexpr char kFrameBar = '\xBA';  // ║ in CP437
// Both columns count from 1, so the string index of a bar is one less.
constexpr int kFrameLeft = 3;
constexpr int kFrameRight = 78;

// A body row of a frame: its text from the first cell that is not blank.
struct BodyLine {
  int column = 0;    // 1-based, 0 for an empty row
  std::string text;  // CP437, no trailing blanks
};

// The row with NULs (never-written cells) as blanks.
std::string PlainRow(const TextScreen& screen, int row) {
  std::string text = screen.RowText(row);
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  return text;
}

std::vector<BodyLine> BodyLines(const TextScreen& screen) {
  std::vector<BodyLine> lines;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    const std::string text = PlainRow(screen, row);
    // A row without a bar at both places is not part of the body and adds nothing, not even an
    // empty line that would split a block.
    if (text[kFrameLeft - 1] != kFrameBar ||
        text[kFrameRight - 1] != kFrameBar) {
      continue;
    }
    // Index 3 is column 4, and 78 - 3 - 1 = 74 cells reach column 77, so neither bar is included.
    const std::string body =
        text.substr(kFrameLeft, kFrameRight - kFrameLeft - 1);
    const size_t first = body.find_first_not_of(' ');
    if (first == std::string::npos) {
      lines.push_back({});
      continue;
    }
    const size_t last = body.find_last_not_of(' ');
    // The body begins at column 4, so text at first = 0 gets column 3 + 1 + 0 = 4. A line with
    // text therefore can't get column 0, which marks an empty row.
    lines.push_back({kFrameLeft + 1 + static_cast<int>(first),
                     body.substr(first, last - first + 1)});
  }
  if (lines.empty()) {
    throw FatalError("The screen shows no framed page", {"BOOK", 1, 1});
  }
  return lines;
}

using Block = std::vector<BodyLine>;

// A block is opened by a line with text, not by an empty row, so leading, trailing or repeated
// empty rows make no empty blocks. The functions below count on this when they read block[0].
std::vector<Block> Blocks(const std::vector<BodyLine>& lines) {
  std::vector<Block> blocks;
  bool in_block = false;
  for (const BodyLine& line : lines) {
    if (line.column == 0) {
      in_block = false;
      continue;
    }
    if (!in_block) blocks.emplace_back();
    blocks.back().push_back(line);
    in_block = true;
  }
  return blocks;
}

bool IsPageNumber(const Block& block) {
  if (block.size() != 1) return false;
  const std::string& text = block[0].text;
  // Three characters are the least that hold a digit between the hyphens: "-2-" passes, "--" does
  // not.
  if (text.size() < 3 || text.front() != '-' || text.back() != '-') {
    return false;
  }
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::string Utf8(std::string_view cp437) { return Utf8FromCp437(cp437); }

// Text before the bar is the term. The rest of that line and all the following lines make one
// paragraph, whatever their indentation.
TextBlock NamedBlock(const Block& block, size_t bar) {
  TextBlock out;
  out.term = CollapseBlanks(Utf8(block[0].text.substr(0, bar)));
  std::vector<std::string> lines = {Utf8(block[0].text.substr(bar + 1))};
  for (size_t i = 1; i < block.size(); ++i)
    lines.push_back(Utf8(block[i].text));
  out.paragraphs.push_back(JoinLines(lines));
  return out;
}

// A line further right than the block's leftmost starts a paragraph.
TextBlock RunningText(const Block& block) {
  int left = block[0].column;
  for (const BodyLine& line : block) left = std::min(left, line.column);
  TextBlock out;
  // A single line is its own leftmost, so it can't show whether it is indented and is not taken as
  // a continuation. With columns 5, 5, 8 the block continues and has two paragraphs; with 8, 5, 5
  // it starts a new one.
  out.continues = block.size() > 1 && block[0].column == left;
  std::vector<std::string> lines;
  for (const BodyLine& line : block) {
    // The test for empty lines keeps an indented first line from adding an empty paragraph ahead
    // of itself.
    if (line.column > left && !lines.empty()) {
      out.paragraphs.push_back(JoinLines(lines));
      lines.clear();
    }
    lines.push_back(Utf8(line.text));
  }
  out.paragraphs.push_back(JoinLines(lines));
  return out;
}

TextBlock ReadBlock(const Block& block) {
  const size_t bar = block[0].text.find('|');
  // A bar at the very start leaves no name before it, so such a block is read as running text.
  if (bar != std::string::npos && bar > 0 &&
      block[0].text.find_first_not_of(' ') < bar) {
    return NamedBlock(block, bar);
  }
  return RunningText(block);
}

}  // namespace

TextPage ReadFramedPage(const TextScreen& screen) {
  std::vector<Block> blocks = Blocks(BodyLines(screen));
  // The last block is dropped as the prompt, so two are needed for any text to remain.
  if (blocks.size() < 2) {
    throw FatalError("A framed page without text and prompt", {"BOOK", 1, 2});
  }
  blocks.pop_back();
  TextPage page;
  for (const Block& block : blocks) {
    if (IsPageNumber(block)) continue;
    // Just the first block that isn't a page number can become the title. Once a title or a block
    // is stored, later blocks of one line are ordinary text.
    if (page.title.empty() && page.blocks.empty() && block.size() == 1) {
      page.title = CollapseBlanks(Utf8(block[0].text));
      continue;
    }
    page.blocks.push_back(ReadBlock(block));
  }
  return page;
}

std::array<std::string, 8> ReadMenuOptions(const TextScreen& screen) {
  std::array<std::string, 8> options;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    std::string text = PlainRow(screen, row);
    // Blanking the bars keeps a frame side from sticking to an option that stands next to it.
    for (char& c : text) {
      if (c == kFrameBar) c = ' ';
    }
    // The two options of a row stand apart by a run of blanks.
    size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
      // Two blanks end a piece and a single one stays inside it, so "1) Uno due   2) Tre" gives
      // "1) Uno due" and "2) Tre".
      size_t end = text.find("  ", at);
      if (end == std::string::npos) end = text.size();
      const std::string piece = text.substr(at, end - at);
      at = end;
      // Four characters are a digit, ") " and at least one of text. Other pieces, such as a title,
      // are passed over.
      if (piece.size() < 4 || piece[0] < '1' || piece[0] > '8' ||
          piece.compare(1, 2, ") ") != 0) {
        continue;
      }
      options[piece[0] - '1'] = CollapseBlanks(Utf8(piece.substr(3)));
    }
  }
  for (const std::string& option : options) {
    if (option.empty()) {
      throw FatalError("The main menu lacks an option", {"BOOK", 1, 3});
    }
  }
  return options;
}

std::string ReadListHeading(const TextScreen& screen) {
  for (const BodyLine& line : BodyLines(screen)) {
    if (line.column != 0) return CollapseBlanks(Utf8(line.text));
  }
  throw FatalError("A list screen without a heading", {"BOOK", 1, 4});
}

std::vector<std::string> ReadRecordLabels(const TextScreen& screen) {
  std::vector<std::string> labels;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    // The whole row is read, frame included. A row closed by a frame bar ends in that character,
    // not in "|" or ":", and so is no label.
    std::string text = CollapseBlanks(Utf8(PlainRow(screen, row)));
    if (text.empty() || (text.back() != '|' && text.back() != ':')) continue;
    bool number = false;
    for (char c : text)
      number = number || std::isdigit(static_cast<unsigned char>(c));
    if (number) continue;
    text.pop_back();
    // Removing the ending can leave a blank before it, as in "Nome |". A row holding the ending
    // alone becomes empty here and is dropped.
    text = CollapseBlanks(text);
    if (!text.empty()) labels.push_back(text);
  }
  return labels;
}

}  // namespace quirnaldo::book
