#include "vt/picture_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quirnaldo {

namespace {

constexpr double kShape = 4.0 / 3.0;
// How far a side may move, and the shape drift, to reach a whole factor.
constexpr double kSnapTolerance = 1.0 / 12.0;
// The picture has 320 x 200 pixels: drawn larger than this many units per
// pixel it shows nothing more, and only costs memory and bytes, without
// limit in a huge terminal. Pixel images go to six times the PC's own
// size (1920 x 1440 at 4:3, a whole screen of most monitors); half blocks,
// a cell's column or half row per unit, to once.
constexpr int kLargestPixelScale = 6;
constexpr int kLargestHalfBlockScale = 1;
constexpr int kPictureShapeHeight = PictureMemory::kWidth * 3 / 4;

struct Area {
  int width;
  int height;
  // Width over height of one unit.
  double unit_shape;
};

Area AreaFor(GraphicsProtocol protocol, const TerminalGeometry& geometry) {
  const TerminalGeometry g = KnownCellSize(geometry);
  switch (protocol) {
    case GraphicsProtocol::kHalfBlocks:
      return {g.columns, 2 * g.rows,
              2.0 * g.cell_width / static_cast<double>(g.cell_height)};
    case GraphicsProtocol::kSixel:
      // An image that reaches the last row makes the terminal scroll.
      return {g.columns * g.cell_width, (g.rows - 1) * g.cell_height, 1.0};
    case GraphicsProtocol::kKitty:
      break;
  }
  return {g.columns * g.cell_width, g.rows * g.cell_height, 1.0};
}

struct Size {
  int width;
  int height;
};

double ShapeError(Size size, const Area& area) {
  return std::abs(size.width * area.unit_shape / size.height / kShape - 1.0);
}

bool Fits(Size size, const Area& area) {
  return size.width >= 1 && size.height >= 1 && size.width <= area.width &&
         size.height <= area.height;
}

// The whole multiple of `unit` nearest to `size`, if it is close enough and
// fits in `limit`.
int NearestWhole(int size, int unit, int limit) {
  const int whole = static_cast<int>(std::lround(size / double(unit))) * unit;
  if (whole < unit || whole > limit) return 0;
  if (std::abs(whole - size) > size * kSnapTolerance) return 0;
  return whole;
}

Size IdealSize(const Area& area) {
  const double full_width_height = area.width * area.unit_shape / kShape;
  if (full_width_height <= area.height) {
    return {area.width, static_cast<int>(full_width_height)};
  }
  return {static_cast<int>(area.height * kShape / area.unit_shape),
          area.height};
}

// Among the ideal size and its snapped variants: the one with most whole
// sides, then the truest shape.
Size ChooseSize(const Area& area) {
  const Size ideal = IdealSize(area);
  if (!Fits(ideal, area)) return ideal;
  Size best = ideal;
  int best_whole = 0;
  double best_error = ShapeError(ideal, area);
  auto consider = [&](Size size) {
    if (!Fits(size, area)) return;
    if (size.width < ideal.width * (1 - kSnapTolerance) ||
        size.height < ideal.height * (1 - kSnapTolerance)) {
      return;
    }
    const double error = ShapeError(size, area);
    if (error > kSnapTolerance) return;
    const int whole = (size.width % PictureMemory::kWidth == 0) +
                      (size.height % PictureMemory::kHeight == 0);
    if (whole > best_whole || (whole == best_whole && error < best_error)) {
      best = size;
      best_whole = whole;
      best_error = error;
    }
  };
  const int whole_width =
      NearestWhole(ideal.width, PictureMemory::kWidth, area.width);
  const int whole_height =
      NearestWhole(ideal.height, PictureMemory::kHeight, area.height);
  if (whole_width) {
    consider({whole_width, ideal.height});
    consider({whole_width, static_cast<int>(std::lround(
                               whole_width * area.unit_shape / kShape))});
  }
  if (whole_height) {
    consider({ideal.width, whole_height});
    consider(
        {static_cast<int>(std::lround(whole_height * kShape / area.unit_shape)),
         whole_height});
  }
  if (whole_width && whole_height) consider({whole_width, whole_height});
  return best;
}

}  // namespace

TerminalGeometry KnownCellSize(const TerminalGeometry& geometry) {
  TerminalGeometry known = geometry;
  if (known.cell_width <= 0 || known.cell_height <= 0) {
    known.cell_width = kDefaultCellWidth;
    known.cell_height = kDefaultCellHeight;
  }
  return known;
}

PicturePlacement FitPicture(GraphicsProtocol protocol,
                            const TerminalGeometry& geometry,
                            PixelSize sixel_limit) {
  if (geometry.columns <= 0 || geometry.rows <= 0) return {};
  const Area area = AreaFor(protocol, geometry);
  if (area.width < 1 || area.height < 1) return {};
  const int scale = protocol == GraphicsProtocol::kHalfBlocks
                        ? kLargestHalfBlockScale
                        : kLargestPixelScale;
  Area capped = {std::min(area.width, scale * PictureMemory::kWidth),
                 std::min(area.height, scale * kPictureShapeHeight),
                 area.unit_shape};
  if (protocol == GraphicsProtocol::kSixel) {
    // The image covers whole cells, at most one more on each side than
    // the picture itself.
    const TerminalGeometry g = KnownCellSize(geometry);
    capped.width =
        std::min(capped.width, sixel_limit.width - 2 * (g.cell_width - 1));
    capped.height =
        std::min(capped.height, sixel_limit.height - 2 * (g.cell_height - 1));
    if (capped.width < 1 || capped.height < 1) return {};
  }
  const Size size = ChooseSize(capped);
  if (!Fits(size, capped)) return {};
  return {(area.width - size.width) / 2, (area.height - size.height) / 2,
          size.width, size.height};
}

std::vector<int> SourceIndices(int units, int picture_start, int picture_size,
                               int source_size) {
  std::vector<int> indices(static_cast<size_t>(std::max(units, 0)), -1);
  for (int i = 0; i < picture_size; ++i) {
    const int unit = picture_start + i;
    if (unit < 0 || unit >= units) continue;
    // The picture pixel under the unit's centre.
    indices[unit] =
        static_cast<int>((2LL * i + 1) * source_size / (2LL * picture_size));
  }
  return indices;
}

PictureBox BoxFor(GraphicsProtocol protocol, const TerminalGeometry& geometry,
                  PixelSize sixel_limit) {
  const TerminalGeometry g = KnownCellSize(geometry);
  const PicturePlacement placed = FitPicture(protocol, g, sixel_limit);
  PictureBox box;
  if (placed.width == 0) return box;
  box.column = placed.left / g.cell_width;
  box.row = placed.top / g.cell_height;
  const int right = placed.left + placed.width;
  const int bottom = placed.top + placed.height;
  box.columns = (right + g.cell_width - 1) / g.cell_width - box.column;
  box.rows = (bottom + g.cell_height - 1) / g.cell_height - box.row;
  box.width = box.columns * g.cell_width;
  box.height = box.rows * g.cell_height;
  box.picture = {placed.left - box.column * g.cell_width,
                 placed.top - box.row * g.cell_height, placed.width,
                 placed.height};
  return box;
}

std::vector<uint8_t> BoxPixels(const PictureMemory& picture,
                               const PictureBox& box) {
  const std::vector<int> xs = SourceIndices(
      box.width, box.picture.left, box.picture.width, PictureMemory::kWidth);
  const std::vector<int> ys = SourceIndices(
      box.height, box.picture.top, box.picture.height, PictureMemory::kHeight);
  std::vector<uint8_t> pixels(static_cast<size_t>(box.width) * box.height, 0);
  for (int y = 0; y < box.height; ++y) {
    if (ys[y] < 0) continue;
    for (int x = 0; x < box.width; ++x) {
      if (xs[x] < 0) continue;
      pixels[static_cast<size_t>(y) * box.width + x] =
          static_cast<uint8_t>(picture.Pixel(xs[x], ys[y]));
    }
  }
  return pixels;
}

}  // namespace quirnaldo
