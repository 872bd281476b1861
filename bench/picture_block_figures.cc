/*
 * Turns a picture file into pixels, renders those as half-block cells, and scores cells against
 * the picture. The voting renderer first counts colours over the whole picture, then picks one
 * colour for each half cell from the pixels under it. Reading back goes the other way: it works
 * out the placement again, finds the cell quarter under each pixel's centre and takes its colour,
 * giving RGB values row by row. The error sum indexes them in that same order. Cells must be read
 * back with the geometry and mode they were drawn with.
 */
#include "bench/picture_block_figures.h"

#include <array>
#include <fstream>
#include <iterator>

#include "console/fatal_error.h"
#include "vt/pc_palette.h"
#include "vt/picture_fit.h"

namespace quirnaldo {

namespace {

constexpr size_t kHeaderBytes = 7;

using ColourCounts = std::array<long, 16>;

ColourCounts PictureColourCounts(const PictureMemory& picture) {
  ColourCounts counts{};
  for (int y = 0; y < PictureMemory::kHeight; ++y) {
    for (int x = 0; x < PictureMemory::kWidth; ++x) {
      ++counts[picture.PcColor(picture.Pixel(x, y))];
    }
  }
  return counts;
}

struct Span {
  int first;
  int last;
};

// The picture pixels one unit covers; at least the one under its centre.
Span Covered(int unit, int size, int source_size, int centre) {
  // Neighbouring units share a bound, so no pixel is skipped: with 48 units over 200 pixels, unit
  // 1 covers 4 up to but not including 8, and unit 2 starts at 8. With 400 units, unit 0 gives the
  // empty span 0 to 0 and falls back to its centre pixel.
  Span span{static_cast<int>(1LL * unit * source_size / size),
            static_cast<int>(1LL * (unit + 1) * source_size / size)};
  if (span.last <= span.first) span = {centre, centre + 1};
  return span;
}

int Vote(const PictureMemory& picture, const ColourCounts& frequency, Span xs,
         Span ys) {
  ColourCounts local{};
  for (int y = ys.first; y < ys.last; ++y) {
    for (int x = xs.first; x < xs.last; ++x) {
      ++local[picture.PcColor(picture.Pixel(x, y))];
    }
  }
  int best = -1;
  double best_weight = 0;
  for (int colour = 0; colour < 16; ++colour) {
    // A colour present here was also counted in the whole picture, so the division below never
    // meets a zero.
    if (local[colour] == 0) continue;
    // 30 pixels of a colour that has 40000 in the picture weigh 0.00075; 2 pixels of one that has
    // 500 weigh 0.004 and win.
    const double weight = double(local[colour]) / double(frequency[colour]);
    // Equal weights go to the colour with more pixels here; if those are equal too, the lower
    // colour number stays.
    if (best < 0 || weight > best_weight ||
        (weight == best_weight && local[colour] > local[best])) {
      best = colour;
      best_weight = weight;
    }
  }
  return best;
}

// A PC colour as `mode` numbers it in block cells.
BlockColour PcBlockColour(int pc, ColourMode mode) {
  switch (mode) {
    case ColourMode::kTrueColour: {
      // Packed as 0xRRGGBB: 170, 85, 0 becomes 0xAA5500.
      const Rgb& rgb = kVgaPalette[pc];
      return {(rgb.red << 16) | (rgb.green << 8) | rgb.blue};
    }
    case ColourMode::kPalette256:
      return {kPalette256FromPc[pc]};
    case ColourMode::kAnsi16:
    case ColourMode::kMonochrome:
      break;
  }
  return {pc};
}

}  // namespace

PictureMemory LoadPicture(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)),
                          std::istreambuf_iterator<char>());
  // A file that did not open has its fail bit set without end of file, and is reported here.
  if (!file.good() && !file.eof()) {
    throw FatalError("cannot read " + path, {"BENCH", 2, 0});
  }
  if (bytes.size() <= kHeaderBytes) {
    throw FatalError(path + " holds no picture", {"BENCH", 2, 1});
  }
  PictureMemory picture;
  picture.SetColors(0, 4);
  // File byte 7 lands at picture memory offset 0. The cast keeps bytes above 127 from turning
  // negative.
  for (size_t at = kHeaderBytes; at < bytes.size(); ++at) {
    picture.Store(at - kHeaderBytes, static_cast<uint8_t>(bytes[at]));
  }
  return picture;
}

BlockCells VotedHalfBlocks(const PictureMemory& picture,
                           const TerminalGeometry& geometry, ColourMode mode) {
  const PicturePlacement placed =
      FitPicture(GraphicsProtocol::kHalfBlocks, geometry);
  BlockCells cells = CellsCovered(placed);
  if (cells.columns == 0) return cells;
  const int half_rows = 2 * cells.rows;
  // Half rows from the top of the first cell row to the picture's top edge: a picture starting at
  // half row 3, in cell row 1, gives 1, so half row 0 of the cells lies above it.
  const int top = placed.top - 2 * cells.first_row;
  const std::vector<int> xs =
      SourceIndices(cells.columns, 0, placed.width, PictureMemory::kWidth);
  const std::vector<int> ys =
      SourceIndices(half_rows, top, placed.height, PictureMemory::kHeight);
  const ColourCounts frequency = PictureColourCounts(picture);
  std::vector<int> halves(static_cast<size_t>(cells.columns) * half_rows,
                          picture.PcColor(0));
  for (int v = 0; v < half_rows; ++v) {
    // A negative index marks a half row without picture; it keeps the background colour that
    // filled the vector.
    if (ys[v] < 0) continue;
    const Span rows =
        Covered(v - top, placed.height, PictureMemory::kHeight, ys[v]);
    for (int u = 0; u < cells.columns; ++u) {
      const Span columns =
          Covered(u, placed.width, PictureMemory::kWidth, xs[u]);
      halves[static_cast<size_t>(v) * cells.columns + u] =
          Vote(picture, frequency, columns, rows);
    }
  }
  for (int row = 0; row < cells.rows; ++row) {
    for (int column = 0; column < cells.columns; ++column) {
      // Each cell takes two half rows, so its lower half lies one full row of columns further on:
      // with 80 columns, row 3, column 5 reads entries 485 and 565.
      const size_t upper =
          static_cast<size_t>(2 * row) * cells.columns + column;
      cells.cells.push_back(
          {kTopLeft | kTopRight, PcBlockColour(halves[upper], mode),
           PcBlockColour(halves[upper + cells.columns], mode)});
    }
  }
  return cells;
}

std::vector<Rgb> ShownPixels(const BlockCells& cells,
                             const TerminalGeometry& geometry,
                             ColourMode mode) {
  const PicturePlacement placed =
      FitPicture(GraphicsProtocol::kHalfBlocks, geometry);
  std::vector<Rgb> shown;
  shown.reserve(PictureMemory::kWidth * PictureMemory::kHeight);
  // Doubling puts the pixel centre on a whole number: y 100 in a picture 50 half rows high gives
  // 201 * 50 / 400 = 25, the lower half of cell row 12 when both offsets are 0.
  for (int y = 0; y < PictureMemory::kHeight; ++y) {
    // The half row under the pixel's centre, and its cell row.
    const int v = placed.top + static_cast<int>((2 * y + 1) * placed.height /
                                                (2 * PictureMemory::kHeight));
    const int row = v / 2 - cells.first_row;
    for (int x = 0; x < PictureMemory::kWidth; ++x) {
      // Counts half columns from the picture's left edge: x 5 at a width of 80 gives 2, the left
      // half of column 1.
      const int u2 = static_cast<int>((2 * x + 1) * 2 * placed.width /
                                      (2 * PictureMemory::kWidth));
      const int column = u2 / 2;
      // Cells without columns, as the renderer returns when nothing fits, also end here at the
      // first pixel.
      if (row < 0 || row >= cells.rows || column >= cells.columns) {
        throw FatalError("a pixel outside the cells", {"BENCH", 2, 2});
      }
      const BlockCell& cell =
          cells.cells[static_cast<size_t>(row) * cells.columns + column];
      // Shape bits run top left, top right, bottom left, bottom right from bit 0; a set bit shows
      // the foreground.
      const int quadrant = (v % 2) * 2 + u2 % 2;
      const bool foreground = (cell.shape >> quadrant) & 1;
      shown.push_back(
          BlockRgb(foreground ? cell.foreground : cell.background, mode));
    }
  }
  return shown;
}

double MeanSquaredError(const PictureMemory& picture,
                        const std::vector<Rgb>& shown) {
  double sum = 0;
  for (int y = 0; y < PictureMemory::kHeight; ++y) {
    for (int x = 0; x < PictureMemory::kWidth; ++x) {
      const Rgb& want = kVgaPalette[picture.PcColor(picture.Pixel(x, y))];
      const Rgb& got =
          shown[static_cast<size_t>(y) * PictureMemory::kWidth + x];
      for (const auto& [a, b] : {std::pair{want.red, got.red},
                                 {want.green, got.green},
                                 {want.blue, got.blue}}) {
        sum += (double(a) - b) * (double(a) - b);
      }
    }
  }
  // Three channels for each pixel, so a picture off by 10 in every channel scores 100.
  return sum / (3.0 * PictureMemory::kWidth * PictureMemory::kHeight);
}

}  // namespace quirnaldo
