#include "vt/picture_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "vt/picture_fit.h"

namespace quirnaldo {

namespace {

constexpr int kValues = 4;

// The glyph of each shape: the quadrants set show the foreground.
constexpr std::array<const char*, 16> kShapeGlyphs = {
    " ",             // none
    "\xE2\x96\x98",  // U+2598 top left
    "\xE2\x96\x9D",  // U+259D top right
    "\xE2\x96\x80",  // U+2580 upper half
    "\xE2\x96\x96",  // U+2596 bottom left
    "\xE2\x96\x8C",  // U+258C left half
    "\xE2\x96\x9E",  // U+259E top right and bottom left
    "\xE2\x96\x9B",  // U+259B all but bottom right
    "\xE2\x96\x97",  // U+2597 bottom right
    "\xE2\x96\x9A",  // U+259A top left and bottom right
    "\xE2\x96\x90",  // U+2590 right half
    "\xE2\x96\x9C",  // U+259C all but bottom left
    "\xE2\x96\x84",  // U+2584 lower half
    "\xE2\x96\x99",  // U+2599 all but top right
    "\xE2\x96\x9F",  // U+259F all but top left
    "\xE2\x96\x88",  // U+2588 full block
};

// One shape of each way to split four quadrants in two (its complement is
// the same split): whole, one quadrant apart, halves, diagonals.
constexpr std::array<uint8_t, 8> kSplits = {0, 1, 2, 4, 8, 3, 5, 6};

// Area-weighted sums over part of the picture: the area, the sum of the
// colours and the sum of their squared lengths, which give the squared
// error of any one colour over it.
struct Sums {
  double area = 0;
  std::array<double, 3> colour{};
  double squares = 0;

  void Add(const Sums& other) {
    area += other.area;
    for (int c = 0; c < 3; ++c) colour[c] += other.colour[c];
    squares += other.squares;
  }
  double ErrorOf(const Rgb& rgb) const {
    const std::array<double, 3> v = {double(rgb.red), double(rgb.green),
                                     double(rgb.blue)};
    double error = squares;
    for (int c = 0; c < 3; ++c) {
      error += area * v[c] * v[c] - 2 * v[c] * colour[c];
    }
    return error;
  }
};

// The picture pixels one span [from, to) of picture coordinates covers,
// each with the length it covers; outside the picture, index -1.
struct Cover {
  int index;
  double length;
};

std::vector<Cover> Covered(double from, double to, int size) {
  std::vector<Cover> covers;
  const int first = static_cast<int>(std::floor(from));
  const int last = static_cast<int>(std::ceil(to));
  for (int i = first; i < last; ++i) {
    const double length = std::min(to, i + 1.0) - std::max(from, double(i));
    if (length <= 0) continue;
    covers.push_back({i >= 0 && i < size ? i : -1, length});
  }
  return covers;
}

// The part of the picture one quadrant covers; outside the picture is its
// background, value 0.
Sums QuadrantSums(const PictureMemory& picture,
                  const std::array<Rgb, kValues>& colours,
                  const std::vector<Cover>& xs, const std::vector<Cover>& ys) {
  std::array<double, kValues> weights{};
  for (const Cover& y : ys) {
    for (const Cover& x : xs) {
      const int value =
          (x.index < 0 || y.index < 0) ? 0 : picture.Pixel(x.index, y.index);
      weights[value] += x.length * y.length;
    }
  }
  Sums sums;
  for (int value = 0; value < kValues; ++value) {
    const Rgb& rgb = colours[value];
    const double w = weights[value];
    sums.area += w;
    sums.colour[0] += w * rgb.red;
    sums.colour[1] += w * rgb.green;
    sums.colour[2] += w * rgb.blue;
    sums.squares +=
        w * (double(rgb.red) * rgb.red + double(rgb.green) * rgb.green +
             double(rgb.blue) * rgb.blue);
  }
  return sums;
}

uint8_t Level(double level) {
  return static_cast<uint8_t>(std::clamp(std::lround(level), 0L, 255L));
}

// The colour of `mode` nearest to the mean of `sums`: under squared error
// the best single colour for an area.
BlockColour NearestColour(const Sums& sums, ColourMode mode) {
  if (sums.area <= 0) return {};
  const Rgb mean = {Level(sums.colour[0] / sums.area),
                    Level(sums.colour[1] / sums.area),
                    Level(sums.colour[2] / sums.area)};
  switch (mode) {
    case ColourMode::kTrueColour:
      return {(mean.red << 16) | (mean.green << 8) | mean.blue};
    case ColourMode::kPalette256:
      return {NearestPalette256(mean)};
    case ColourMode::kAnsi16:
    case ColourMode::kMonochrome:
      break;
  }
  BlockColour best;
  double best_error = std::numeric_limits<double>::max();
  for (int pc = 0; pc < 16; ++pc) {
    const double error = sums.ErrorOf(ShownColour(pc, mode));
    if (error < best_error) {
      best = {pc};
      best_error = error;
    }
  }
  return best;
}

// The split and colours with the least error; on a tie the earlier split,
// so that a cell of one colour is a blank.
BlockCell BestCell(const std::array<Sums, 4>& quadrants, ColourMode mode) {
  BlockCell best;
  double best_error = std::numeric_limits<double>::max();
  for (const uint8_t shape : kSplits) {
    Sums in, out;
    for (int q = 0; q < 4; ++q) (shape & (1 << q) ? in : out).Add(quadrants[q]);
    BlockCell cell{shape, NearestColour(in, mode), NearestColour(out, mode)};
    double error = out.ErrorOf(BlockRgb(cell.background, mode));
    if (shape != 0) error += in.ErrorOf(BlockRgb(cell.foreground, mode));
    if (error < best_error - 1e-6) {
      best = cell;
      best_error = error;
    }
  }
  return best;
}

std::string ColourSgr(BlockColour colour, bool foreground, ColourMode mode) {
  switch (mode) {
    case ColourMode::kTrueColour: {
      const Rgb rgb = BlockRgb(colour, mode);
      return std::string(foreground ? "38;2;" : "48;2;") +
             std::to_string(rgb.red) + ";" + std::to_string(rgb.green) + ";" +
             std::to_string(rgb.blue);
    }
    case ColourMode::kPalette256:
      return (foreground ? "38;5;" : "48;5;") + std::to_string(colour.value);
    case ColourMode::kAnsi16:
    case ColourMode::kMonochrome:
      break;
  }
  return ColourParameters(colour.value, foreground, ColourMode::kAnsi16);
}

// Writes cells, sending SGR only for the colours that change, and turning
// a shape inside out (the complement glyph, the colours swapped) when that
// keeps colours already set.
class CellWriter {
 public:
  CellWriter(std::string& out, ColourMode mode) : out_(out), mode_(mode) {}

  void Background(BlockColour colour) { SetColours(std::nullopt, colour); }

  void Cell(const BlockCell& cell) {
    if (cell.shape == 0) {
      // A blank shows only its background.
      SetColours(std::nullopt, cell.background);
      out_ += ' ';
      return;
    }
    BlockCell shown = cell;
    if (Changes(cell.foreground, cell.background) >
        Changes(cell.background, cell.foreground)) {
      shown = {static_cast<uint8_t>(~cell.shape & 0x0F), cell.background,
               cell.foreground};
    }
    SetColours(shown.foreground, shown.background);
    out_ += kShapeGlyphs[shown.shape];
  }

 private:
  int Changes(BlockColour foreground, BlockColour background) const {
    return (foreground_ != foreground) + (background_ != background);
  }

  void SetColours(std::optional<BlockColour> foreground,
                  BlockColour background) {
    std::string parameters;
    if (foreground && foreground_ != *foreground) {
      parameters = ColourSgr(*foreground, true, mode_);
      foreground_ = *foreground;
    }
    if (background_ != background) {
      if (!parameters.empty()) parameters += ';';
      parameters += ColourSgr(background, false, mode_);
      background_ = background;
    }
    if (!parameters.empty()) out_ += "\x1b[" + parameters + "m";
  }

  std::string& out_;
  ColourMode mode_;
  std::optional<BlockColour> foreground_;
  std::optional<BlockColour> background_;
};

}  // namespace

Rgb BlockRgb(BlockColour colour, ColourMode mode) {
  switch (mode) {
    case ColourMode::kTrueColour:
      return {static_cast<uint8_t>(colour.value >> 16),
              static_cast<uint8_t>(colour.value >> 8),
              static_cast<uint8_t>(colour.value)};
    case ColourMode::kPalette256:
      return Palette256Colour(colour.value);
    case ColourMode::kAnsi16:
    case ColourMode::kMonochrome:
      break;
  }
  return ShownColour(colour.value, mode);
}

BlockCells CellsCovered(const PicturePlacement& placed) {
  BlockCells cells;
  if (placed.width <= 0 || placed.height <= 0) return cells;
  cells.first_column = placed.left;
  cells.first_row = placed.top / 2;
  cells.columns = placed.width;
  cells.rows = (placed.top + placed.height + 1) / 2 - cells.first_row;
  return cells;
}

BlockCells PictureBlocks(const PictureMemory& picture,
                         const TerminalGeometry& geometry, ColourMode mode) {
  const PicturePlacement placed =
      FitPicture(GraphicsProtocol::kHalfBlocks, geometry);
  BlockCells cells = CellsCovered(placed);
  if (cells.columns == 0) return cells;
  // The picture's colours as they are, the reference every cell is held to.
  std::array<Rgb, kValues> colours;
  for (int value = 0; value < kValues; ++value) {
    colours[value] = kVgaPalette[picture.PcColor(value)];
  }
  // Picture pixels per quadrant: half a column across, a half row down.
  const double across = PictureMemory::kWidth / (2.0 * placed.width);
  const double down = PictureMemory::kHeight / double(placed.height);
  std::vector<std::vector<Cover>> xs(2 * static_cast<size_t>(cells.columns));
  for (size_t u = 0; u < xs.size(); ++u) {
    xs[u] = Covered(u * across, (u + 1) * across, PictureMemory::kWidth);
  }
  const int top = placed.top - 2 * cells.first_row;  // half rows above
  cells.cells.reserve(static_cast<size_t>(cells.columns) * cells.rows);
  for (int row = 0; row < cells.rows; ++row) {
    std::array<std::vector<Cover>, 2> ys;
    for (int half = 0; half < 2; ++half) {
      const int v = 2 * row + half - top;
      ys[half] = Covered(v * down, (v + 1) * down, PictureMemory::kHeight);
    }
    for (int column = 0; column < cells.columns; ++column) {
      std::array<Sums, 4> quadrants;
      for (int q = 0; q < 4; ++q) {
        quadrants[q] =
            QuadrantSums(picture, colours, xs[2 * column + q % 2], ys[q / 2]);
      }
      cells.cells.push_back(BestCell(quadrants, mode));
    }
  }
  return cells;
}

std::string BlockPicture(const PictureMemory& picture,
                         const TerminalGeometry& geometry, ColourMode mode) {
  const BlockCells cells = PictureBlocks(picture, geometry, mode);
  std::string out = "\x1b[0m";
  CellWriter writer(out, mode);
  // The clear paints the margins in the picture's background, as the
  // terminal clears in the current colours; the picture's cells follow.
  Sums background;
  const Rgb rgb = kVgaPalette[picture.PcColor(0)];
  background.area = 1;
  background.colour = {double(rgb.red), double(rgb.green), double(rgb.blue)};
  writer.Background(NearestColour(background, mode));
  out += "\x1b[2J";
  for (int row = 0; row < cells.rows; ++row) {
    out += "\x1b[" + std::to_string(cells.first_row + row + 1) + ";" +
           std::to_string(cells.first_column + 1) + "H";
    for (int column = 0; column < cells.columns; ++column) {
      writer.Cell(
          cells.cells[static_cast<size_t>(row) * cells.columns + column]);
    }
  }
  out += "\x1b[0m";
  return out;
}

}  // namespace quirnaldo
