// A small model of a terminal for the renderer's tests: it applies the
// bytes a frame sends (UTF-8 text, cursor moves, SGR colours, erase, the
// private modes the renderer uses, the bell) to a grid of cells, and notes
// anything it does not expect: a stray control byte, an unknown sequence, a
// glyph written with autowrap on in the last column.
#ifndef QUIRNALDO_TESTS_PLATFORM_TERMINAL_MODEL_H_
#define QUIRNALDO_TESTS_PLATFORM_TERMINAL_MODEL_H_

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quirnaldo::testing {

// A colour as the terminal was told it: its own default, one of the 16 ANSI
// colours, an entry of the 256-colour palette, or an exact RGB value.
struct ModelColour {
  // Equality compares the kind as well as the value, so Ansi(1) and Indexed(1) differ even if a
  // terminal would show them alike. A default colour has value 0, which keeps any two defaults
  // equal.
  enum Kind { kDefault, kAnsi, kIndexed, kRgb } kind = kDefault;
  int value = 0;  // ANSI 0-15, palette 0-255, or 0xRRGGBB
  static ModelColour Ansi(int n) { return {kAnsi, n}; }
  static ModelColour Indexed(int n) { return {kIndexed, n}; }
  static ModelColour Rgb(int rgb) { return {kRgb, rgb}; }
  friend bool operator==(const ModelColour&, const ModelColour&) = default;
};

// Bold and reverse are kept as flags beside the colours: reverse does not swap foreground and
// background here, so a test sees exactly what was sent.
struct ModelStyle {
  ModelColour foreground;
  ModelColour background;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const ModelStyle&, const ModelStyle&) = default;
};

struct ModelCell {
  char32_t glyph = U' ';
  ModelStyle style;
};

class TerminalModel {
 public:
  // The grid is one vector, row after row, and starts as blanks in the default style with the
  // cursor at the top left.
  TerminalModel(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(columns * rows) {}

  // No state is kept between calls for a sequence cut in two. A glyph or escape split over two
  // calls is noted as a problem, so pass whole sequences.
  void Feed(std::string_view bytes) {
    size_t pos = 0;
    while (pos < bytes.size()) pos = Step(bytes, pos);
  }

  // A terminal window made larger or smaller keeps what fits.
  void Resize(int columns, int rows) {
    std::vector<ModelCell> cells(columns * rows);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
      for (int c = 0; c < std::min(columns, columns_); ++c) {
        // At() still indexes with the old columns_ here, which is why the new sizes are stored
        // only after the copy. In a grid going from 80 to 100 columns, row 1 column 0 moves from
        // index 80 to index 100.
        cells[r * columns + c] = At(r, c);
      }
    }
    cells_.swap(cells);
    columns_ = columns;
    rows_ = rows;
  }

  // There is no bounds check, so the caller must stay inside the grid. The reference does not
  // outlive a Resize, which replaces the cells.
  const ModelCell& At(int row, int column) const {
    return cells_[row * columns_ + column];
  }
  // The glyphs of a row from `first` for `count` cells, as UTF-32.
  std::u32string Text(int row, int first, int count) const {
    std::u32string text;
    for (int c = first; c < first + count; ++c) text += At(row, c).glyph;
    return text;
  }
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }
  // The colours and attributes the next glyph is written in.
  const ModelStyle& style() const { return style_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_shape() const { return cursor_shape_; }
  bool autowrap() const { return autowrap_; }
  int bells() const { return bells_; }
  // Glyphs written since the last call.
  int TakeGlyphCount() {
    // Reading resets the count, so a test can call this once before a frame to discard earlier
    // output and once after it to measure that frame alone. The SGR and move counts work the same
    // way, while bells() and problems() keep adding up.
    const int count = glyphs_;
    glyphs_ = 0;
    return count;
  }
  int TakeSgrCount() {
    const int count = sgr_count_;
    sgr_count_ = 0;
    return count;
  }
  int TakeMoveCount() {
    const int count = move_count_;
    move_count_ = 0;
    return count;
  }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  // Handles one item starting at pos and returns the position after it. Each path moves forward by
  // at least one byte, even on bad input, or the loop in Feed would not end.
  size_t Step(std::string_view s, size_t pos) {
    const auto byte = static_cast<uint8_t>(s[pos]);
    if (byte == 0x1B) return Escape(s, pos);
    if (byte == 0x07) {
      ++bells_;
      return pos + 1;
    }
    if (byte < 0x20 || byte == 0x7F) {
      problems_.push_back("control byte " + std::to_string(byte));
      return pos + 1;
    }
    return Text(s, pos);
  }

  size_t Text(std::string_view s, size_t pos) {
    const auto lead = static_cast<uint8_t>(s[pos]);
    // The lead byte tells how many continuation bytes follow. For E2 94 80 that is 2: the lead
    // gives 2, then (2 << 6) | 0x14 = 0x94, then (0x94 << 6) | 0 = U+2500.
    int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t c = extra == 0   ? lead
                 : extra == 1 ? lead & 0x1F
                 : extra == 2 ? lead & 0x0F
                              : lead & 0x07;
    if ((lead & 0xC0) == 0x80 || pos + extra >= s.size()) {
      problems_.push_back("bad UTF-8");
      // Only the lead byte is skipped, so reading picks up again at the very next byte.
      // Continuation bytes left behind are then each noted as bad too.
      return pos + 1;
    }
    for (int i = 1; i <= extra; ++i) {
      const auto next = static_cast<uint8_t>(s[pos + i]);
      if ((next & 0xC0) != 0x80) {
        problems_.push_back("bad UTF-8");
        return pos + 1;
      }
      c = (c << 6) | (next & 0x3F);
    }
    if (c >= 0x80 && c <= 0x9F) problems_.push_back("C1 control");
    Put(c);
    return pos + 1 + extra;
  }

  void Put(char32_t c) {
    // Counted before the bounds check, so a glyph that misses the grid still shows in
    // TakeGlyphCount.
    ++glyphs_;
    if (row_ < 0 || row_ >= rows_ || column_ < 0 || column_ >= columns_) {
      problems_.push_back("glyph outside the terminal");
      return;
    }
    ModelCell& cell = cells_[row_ * columns_ + column_];
    cell.glyph = c;
    cell.style = style_;
    // The cursor never leaves the last column by writing: the model does not wrap, and with
    // autowrap off a further glyph overwrites the same cell. Every code point takes one cell,
    // whatever its display width.
    if (column_ + 1 < columns_) {
      ++column_;
    } else if (autowrap_) {
      problems_.push_back("glyph in the last column with autowrap on");
    }
  }

  // ESC [ ... final, ESC _ ... ESC \ (APC), ESC P ... ESC \ (DCS).
  size_t Escape(std::string_view s, size_t pos) {
    if (pos + 1 >= s.size()) {
      problems_.push_back("cut escape");
      return s.size();
    }
    const char kind = s[pos + 1];
    if (kind == '_' || kind == 'P' || kind == ']') {
      const size_t end = s.find("\x1b\\", pos + 2);
      if (end == std::string_view::npos) {
        problems_.push_back("unterminated string");
        return s.size();
      }
      return end + 2;
    }
    if (kind != '[') {
      problems_.push_back(std::string("unknown escape ") + kind);
      return pos + 2;
    }
    size_t end = pos + 2;
    while (end < s.size() && s[end] >= 0x20 && s[end] <= 0x3F) ++end;
    if (end >= s.size() || s[end] < 0x40 || s[end] > 0x7E) {
      problems_.push_back("malformed control sequence");
      // The offending byte is not consumed, so Step reads it next as ordinary input.
      return end;
    }
    Control(s.substr(pos + 2, end - pos - 2), s[end]);
    return end + 1;
  }

  // Splits at semicolons and marks a missing number with -1, so "5;;7" gives 5, -1, 7. The result
  // has at least one entry even for empty text, which is what lets Control read n[0] unchecked.
  // Other characters, such as the space in "2 ", are ignored.
  static std::vector<int> Numbers(std::string_view text) {
    std::vector<int> numbers(1, -1);
    for (char c : text) {
      if (c == ';') {
        numbers.push_back(-1);
      } else if (c >= '0' && c <= '9') {
        int& n = numbers.back();
        n = (n < 0 ? 0 : n * 10) + (c - '0');
      }
    }
    return numbers;
  }
  static int Or(int value, int missing) { return value < 0 ? missing : value; }

  void Control(std::string_view parameters, char final) {
    const bool is_private = !parameters.empty() && parameters[0] == '?';
    const std::vector<int> n =
        Numbers(is_private ? parameters.substr(1) : parameters);
    // The space belongs to the sequence, so it is tested ahead of the switch, which sees only the
    // final byte; a plain "q" ends up as unknown.
    if (!parameters.empty() && parameters.back() == ' ' && final == 'q') {
      cursor_shape_ = Or(n[0], 0);
      return;
    }
    switch (final) {
      case 'H':
        ++move_count_;
        // Positions are sent from 1 and stored from 0: "3;5" gives row 2, column 4, and no
        // parameters mean the top left. Moves are not clamped to the grid, so that Put can report
        // a glyph written after a wrong one.
        row_ = Or(n[0], 1) - 1;
        column_ = Or(n.size() > 1 ? n[1] : -1, 1) - 1;
        return;
      case 'A':
        ++move_count_;
        row_ -= Or(n[0], 1);
        return;
      case 'B':
        ++move_count_;
        row_ += Or(n[0], 1);
        return;
      case 'C':
        ++move_count_;
        column_ += Or(n[0], 1);
        return;
      case 'D':
        ++move_count_;
        column_ -= Or(n[0], 1);
        return;
      case 'J':
        // Only the erase of the whole screen is modelled. It leaves the cursor where it is and
        // fills with the current colours, without bold or reverse.
        if (Or(n[0], 0) != 2) break;
        for (ModelCell& cell : cells_)
          cell = ModelCell{U' ', {style_.foreground, style_.background}};
        return;
      case 'm':
        ++sgr_count_;
        // Some terminals (mlterm) drop a sequence of more than ten whole.
        if (n.size() > 10) problems_.push_back("SGR of more than ten");
        Sgr(n);
        return;
      case 'h':
      case 'l':
        if (!is_private) break;
        // One sequence may set several modes, so "?7;25l" turns off both autowrap and the cursor.
        // Other private modes are accepted without a note.
        for (int mode : n) {
          if (mode == 25) cursor_visible_ = final == 'h';
          if (mode == 7) autowrap_ = final == 'h';
        }
        return;
      default:
        break;
    }
    problems_.push_back("unknown sequence " + std::string(parameters) + final);
  }

  void Sgr(const std::vector<int>& n) {
    for (size_t i = 0; i < n.size(); ++i) {
      // A missing number counts as 0, so an empty SGR resets the style. That reset is the only way
      // here to clear bold or reverse.
      const int p = Or(n[i], 0);
      if (p == 0) {
        style_ = ModelStyle{};
      } else if (p == 1) {
        style_.bold = true;
      } else if (p == 7) {
        style_.reverse = true;
      } else if (p >= 30 && p <= 37) {
        style_.foreground = ModelColour::Ansi(p - 30);
      } else if (p >= 90 && p <= 97) {
        style_.foreground = ModelColour::Ansi(p - 90 + 8);
      } else if (p >= 40 && p <= 47) {
        style_.background = ModelColour::Ansi(p - 40);
      } else if (p >= 100 && p <= 107) {
        style_.background = ModelColour::Ansi(p - 100 + 8);
      } else if ((p == 38 || p == 48) && i + 4 < n.size() && n[i + 1] == 2) {
        const ModelColour colour =
            ModelColour::Rgb((n[i + 2] << 16) | (n[i + 3] << 8) | n[i + 4]);
        (p == 38 ? style_.foreground : style_.background) = colour;
        // Skips the numbers just used, the loop adding one more; otherwise they would be read as
        // codes themselves. 38;2;255;128;0 sets the foreground to 0xFF8000.
        i += 4;
      } else if ((p == 38 || p == 48) && i + 2 < n.size() && n[i + 1] == 5 &&
                 n[i + 2] >= 0 && n[i + 2] <= 255) {
        (p == 38 ? style_.foreground : style_.background) =
            ModelColour::Indexed(n[i + 2]);
        i += 2;
      } else if (p == 39) {
        style_.foreground = ModelColour{};
      } else if (p == 49) {
        style_.background = ModelColour{};
      } else {
        problems_.push_back("unknown SGR " + std::to_string(p));
      }
    }
  }

  int columns_;
  int rows_;
  std::vector<ModelCell> cells_;
  int row_ = 0;
  int column_ = 0;
  ModelStyle style_;
  bool cursor_visible_ = true;
  int cursor_shape_ = 0;
  bool autowrap_ = true;
  int bells_ = 0;
  int glyphs_ = 0;
  int sgr_count_ = 0;
  int move_count_ = 0;
  // Grows over the whole life of the model and is never cleared, so a test can check it once at
  // the end.
  std::vector<std::string> problems_;
};

}  // namespace quirnaldo::testing

#endif  // QUIRNALDO_TESTS_PLATFORM_TERMINAL_MODEL_H_
