/*
 * Reduces the picture to one colour per half cell and writes it as escape sequences.
 * HalfCellColors takes the placement from FitPicture, widens it to whole cells, counts the colours
 * of the whole picture once, and lets Vote choose each half cell's colour from the pixels that
 * Covered gives it. HalfBlockPicture clears the terminal and passes these colours to a single
 * CellWriter, whose record of the current colours has to match the terminal's from the opening
 * reset on.
 */
#include "vt/picture_half_blocks.h"

#include <algorithm>
#include <array>

#include "vt/pc_palette.h"
#include "vt/picture_fit.h"

namespace quirnaldo {

namespace {

constexpr char kUpperHalfBlock[] = "\xE2\x96\x80";  // U+2580

using ColorCounts = std::array<long, 16>;

// The counts add up to kWidth * kHeight. PcColor has to stay within 0-15, as its result indexes
// the array unchecked.
ColorCounts PictureColorCounts(const PictureMemory& picture) {
  ColorCounts counts{};
  for (int y = 0; y < PictureMemory::kHeight; ++y) {
    for (int x = 0; x < PictureMemory::kWidth; ++x) {
      ++counts[picture.PcColor(picture.Pixel(x, y))];
    }
  }
  return counts;
}

// The picture pixels [first, last) that one unit along a side covers; at
// least the one under its centre when the picture is enlarged.
struct Span {
  int first;
  int last;
};

// Neighbouring units share a bound, so a reduced picture has no pixel skipped or counted twice:
// 320 pixels on 100 columns give [0, 3), [3, 6), [6, 9) and so on, and the last unit ends exactly
// at source_size.
Span Covered(int unit, int size, int source_size, int centre) {
  Span span{static_cast<int>(1LL * unit * source_size / size),
            static_cast<int>(1LL * (unit + 1) * source_size / size)};
  // With 320 pixels on 640 units, unit 0 runs from 0 to 0. Without the centre pixel Vote would
  // have nothing to count and would return -1.
  if (span.last <= span.first) span = {centre, centre + 1};
  return span;
}

// The colour with the most votes, a vote weighing 1 / (its colour's share of
// the picture); ties go to the colour with more pixels in the area.
int Vote(const PictureMemory& picture, const ColorCounts& frequency, Span xs,
         Span ys) {
  ColorCounts local{};
  for (int y = ys.first; y < ys.last; ++y) {
    for (int x = xs.first; x < xs.last; ++x) {
      ++local[picture.PcColor(picture.Pixel(x, y))];
    }
  }
  int best = -1;
  double best_weight = 0;
  for (int color = 0; color < 16; ++color) {
    if (local[color] == 0) continue;
    // Never divides by zero, as the area's pixels are also in the whole picture's counts. With 12
    // pixels of a colour that has 60000 and 4 of one that has 400, the weights are 0.0002 and
    // 0.01, so the rarer colour wins.
    const double weight = double(local[color]) / double(frequency[color]);
    // On a complete tie the lower colour number stays, since the loop goes upwards.
    if (best < 0 || weight > best_weight ||
        (weight == best_weight && local[color] > local[best])) {
      best = color;
      best_weight = weight;
    }
  }
  return best;
}

// Writes cells, sending SGR only for the colours that change.
class CellWriter {
 public:
  CellWriter(std::string& out, ColourMode colours)
      : out_(out), colours_(colours) {}

  void Background(int color) { SetColors(-1, color); }

  void Cell(int top, int bottom) {
    if (top == bottom) {
      // A blank shows only its background.
      SetColors(-1, bottom);
      out_ += ' ';
    } else {
      SetColors(top, bottom);
      out_ += kUpperHalfBlock;
    }
  }

 private:
  // A foreground of -1 means that it does not matter: it is neither sent nor recorded, so the
  // terminal keeps the old one and a later cell can still reuse it.
  void SetColors(int foreground, int background) {
    std::string parameters;
    if (foreground >= 0 && foreground != foreground_) {
      parameters = ColourParameters(foreground, true, colours_);
      foreground_ = foreground;
    }
    if (background != background_) {
      if (!parameters.empty()) parameters += ';';
      parameters += ColourParameters(background, false, colours_);
      background_ = background;
    }
    if (!parameters.empty()) out_ += "\x1b[" + parameters + "m";
  }

  std::string& out_;
  ColourMode colours_;
  // -1 equals no colour, so the first use of each is sent.
  int foreground_ = -1;
  int background_ = -1;
};

}  // namespace

HalfBlockCells HalfCellColors(const PictureMemory& picture,
                              const TerminalGeometry& geometry) {
  const PicturePlacement placed =
      FitPicture(GraphicsProtocol::kHalfBlocks, geometry);
  HalfBlockCells cells;
  // Without any area the cells stay empty, and HalfBlockPicture then only clears the terminal.
  if (placed.width <= 0 || placed.height <= 0) return cells;
  cells.first_column = placed.left;
  // Placement counts half rows, so an odd edge shares its cell with the margin. For top 5 and
  // height 20: first_row is 2, rows is 13 - 2 = 11, and the picture starts at half row 1 of 22,
  // leaving one background half row above and one below.
  cells.first_row = placed.top / 2;
  cells.columns = placed.width;
  cells.rows = (placed.top + placed.height + 1) / 2 - cells.first_row;
  const int half_rows = 2 * cells.rows;
  const int top = placed.top - 2 * cells.first_row;
  const std::vector<int> xs =
      SourceIndices(cells.columns, 0, placed.width, PictureMemory::kWidth);
  const std::vector<int> ys =
      SourceIndices(half_rows, top, placed.height, PictureMemory::kHeight);
  const ColorCounts frequency = PictureColorCounts(picture);

  cells.colors.assign(static_cast<size_t>(cells.columns) * half_rows,
                      picture.PcColor(0));
  for (int v = 0; v < half_rows; ++v) {
    // A margin half row keeps the background filled in above. Columns need no such check, as the
    // box is exactly as wide as the picture.
    if (ys[v] < 0) continue;
    const Span rows =
        Covered(v - top, placed.height, PictureMemory::kHeight, ys[v]);
    for (int u = 0; u < cells.columns; ++u) {
      const Span cols = Covered(u, placed.width, PictureMemory::kWidth, xs[u]);
      cells.colors[static_cast<size_t>(v) * cells.columns + u] =
          Vote(picture, frequency, cols, rows);
    }
  }
  return cells;
}

std::string HalfBlockPicture(const PictureMemory& picture,
                             const TerminalGeometry& geometry,
                             ColourMode colours) {
  const HalfBlockCells cells = HalfCellColors(picture, geometry);
  std::string out = "\x1b[0m";
  // The writer appends to the same string, so its colour changes and the sequences added directly
  // below stay in order.
  CellWriter writer(out, colours);
  // The clear paints the margins in the picture's background, as the
  // terminal clears in the current colours; the picture's cells follow.
  writer.Background(picture.PcColor(0));
  out += "\x1b[2J";
  const size_t columns = static_cast<size_t>(cells.columns);
  for (int row = 0; row < cells.rows; ++row) {
    out += "\x1b[" + std::to_string(cells.first_row + row + 1) + ";" +
           std::to_string(cells.first_column + 1) + "H";
    // Cell row r takes half rows 2r and 2r + 1; adding `columns` to an index reaches the lower
    // one.
    const size_t top = static_cast<size_t>(2 * row) * columns;
    for (size_t column = 0; column < columns; ++column) {
      writer.Cell(cells.colors[top + column],
                  cells.colors[top + columns + column]);
    }
  }
  out += "\x1b[0m";
  return out;
}

}  // namespace quirnaldo
