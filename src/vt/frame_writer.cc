#include "vt/frame_writer.h"

#include <array>

#include "console/cp437.h"

namespace quirnaldo {

namespace {

struct GlyphTable {
  std::array<std::string, 256> utf8;
  GlyphTable() {
    for (int code = 0; code < 256; ++code) {
      utf8[code] = Utf8Encode(code == 0 ? U' ' : kCp437Glyphs[code]);
    }
  }
};

std::string Csi(int value, char final) {
  std::string sequence = "\x1b[";
  if (value != 1) sequence += std::to_string(value);
  return sequence + final;
}

}  // namespace

std::string_view CellGlyph(uint8_t code) {
  static const GlyphTable table;
  return table.utf8[code];
}

void FrameWriter::Forget() {
  row_ = -1;
  column_ = -1;
  style_.reset();
  style_reset_ = false;
}

// The shortest of an absolute move and a relative one along the row or the
// column.
std::string FrameWriter::MoveSequence(int row, int column) const {
  if (row == row_ && column == column_) return "";
  // Appended piece by piece: a literal put before a temporary string trips
  // g++ 12's -Wrestrict at -O3 (GCC bug 105651).
  std::string absolute = "\x1b[";
  absolute += std::to_string(row + 1);
  if (column > 0) {
    absolute += ';';
    absolute += std::to_string(column + 1);
  }
  absolute += 'H';
  if (row_ < 0 || column_ < 0) return absolute;
  std::string relative;
  if (row == row_) {
    relative = column > column_ ? Csi(column - column_, 'C')
                                : Csi(column_ - column, 'D');
  } else if (column == column_) {
    relative = row > row_ ? Csi(row - row_, 'B') : Csi(row_ - row, 'A');
  } else {
    return absolute;
  }
  return relative.size() < absolute.size() ? relative : absolute;
}

void FrameWriter::MoveTo(int row, int column) {
  out_ += MoveSequence(row, column);
  row_ = row;
  column_ = column;
}

size_t FrameWriter::SkipCost(int cells) { return Csi(cells, 'C').size(); }

void FrameWriter::SetStyle(uint8_t attribute) {
  if (!style_ && style_reset_) {
    out_ += StyleFromReset(mode_, attribute);
  } else {
    out_ += StyleChange(mode_, style_, attribute);
  }
  style_ = attribute;
  style_reset_ = false;
}

void FrameWriter::Put(uint8_t code) {
  out_ += CellGlyph(code);
  if (column_ < 0) return;
  // With autowrap off a terminal keeps its cursor on the last column, but
  // not every terminal agrees on where the next character then goes.
  if (column_ + 1 >= terminal_columns_) {
    column_ = -1;
  } else {
    ++column_;
  }
}

void FrameWriter::ResetStyle() {
  out_ += "\x1b[0m";
  style_.reset();
  style_reset_ = true;
}

void FrameWriter::Opaque(std::string_view bytes) {
  out_ += bytes;
  Forget();
}

std::string FrameWriter::Take() {
  std::string frame;
  frame.swap(out_);
  return frame;
}

}  // namespace quirnaldo
