/*
 * Paints one tree from back to front, so that each part covers what it overlaps: shadow, trunk,
 * crown, then fruit. Shapes and fruit spots are kept in thousandths of the crown's radius, and
 * Part turns them into pixels as they are drawn, so a tree keeps its proportions near and far.
 * Fruit places depend on count and seed alone, not on depth.
 */
#include "tree_painter.h"

#include <algorithm>
#include <array>

#include "integer_math.h"
#include "palette.h"
#include "prng.h"
#include "shapes.h"

namespace quirnaldo::orchard {

namespace {

// The crown: a disc ringed by nine leafy lobes of uneven size, in
// thousandths of its radius, so that it reads as foliage and not a wheel.
struct Lobe {
  int dx;
  int dy;
  int r;
};
constexpr std::array<Lobe, 10> kCrownLobes = {{
    {0, 0, 1000},
    {0, -700, 430},
    {-476, -567, 380},
    {-680, -120, 460},
    {-632, 365, 400},
    {-239, 658, 470},
    {246, 677, 390},
    {589, 340, 440},
    {739, -130, 370},
    {456, -544, 450},
}};

// Fruit stays this far inside the crown and this far apart (thousandths).
constexpr int kFruitReach = 760;
// Fruit has a radius of 100, so centres 300 apart leave a gap of about 100 between two neighbours.
constexpr int kFruitSpacing = 300;
constexpr int kPlacementTries = 40;
// Fruit radius in thousandths of the crown's radius.
constexpr int kFruitSize = 100;

// Multiplies in 64 bits so that the product cannot overflow an int: radius 20 at 430 thousandths
// is 8600 / 1000, or 8.6 before rounding.
int Part(int length, int thousandths) {
  return static_cast<int>(RoundDiv(int64_t{length} * thousandths, 1000));
}

// Compares squared distances, which needs no square root; spots exactly kFruitSpacing apart pass,
// and so does anything against an empty list.
bool FarEnough(const std::vector<ScreenPoint>& spots, ScreenPoint p) {
  for (const ScreenPoint& q : spots) {
    const int dx = p.x - q.x;
    const int dy = p.y - q.y;
    if (dx * dx + dy * dy < kFruitSpacing * kFruitSpacing) return false;
  }
  return true;
}

// Draws points from a square and throws them back until one falls in the circle of kFruitReach.
// The braces fix the order of the draws, x before y, so a seed keeps its spots.
ScreenPoint SpotInCrown(Prng& prng) {
  while (true) {
    const ScreenPoint p{prng.Between(-kFruitReach, kFruitReach),
                        prng.Between(-kFruitReach, kFruitReach)};
    if (p.x * p.x + p.y * p.y <= kFruitReach * kFruitReach) return p;
  }
}

void PaintCrown(IndexedImage& image, ScreenPoint centre, int radius,
                int outline) {
  // All enlarged black lobes go down before the first green one. Outlining and filling lobe by
  // lobe would leave black arcs inside the crown.
  for (int pass = 0; pass < 2; ++pass) {
    const int grow = pass == 0 ? outline : 0;
    const int colour = pass == 0 ? kBlack : kGreen;
    for (const Lobe& lobe : kCrownLobes) {
      FillDisc(image, centre.x + Part(radius, lobe.dx),
               centre.y + Part(radius, lobe.dy), Part(radius, lobe.r) + grow,
               colour);
    }
  }
}

void PaintTrunk(IndexedImage& image, ScreenPoint base, int top, int width) {
  // Width 5 at x 100 covers 98..102; width 4 covers 98..101. From width 4 on, black shows one
  // pixel wide at both sides and along the bottom row.
  const int left = base.x - width / 2;
  const int right = left + width - 1;
  if (width >= 4) FillRect(image, left - 1, top, right + 1, base.y, kBlack);
  FillRect(image, left, top, right, base.y - (width >= 4 ? 1 : 0), kBrown);
}

void PaintFruit(IndexedImage& image, ScreenPoint centre, int radius,
                const std::vector<ScreenPoint>& spots) {
  const int size = Part(radius, kFruitSize);
  for (const ScreenPoint& spot : spots) {
    const ScreenPoint at{centre.x + Part(radius, spot.x),
                         centre.y + Part(radius, spot.y)};
    if (size == 0) {
      image.Set(at.x, at.y, kRed);
      continue;
    }
    FillDisc(image, at.x, at.y, size, kRed);
    // A glint on the larger fruit, up and to the left.
    if (size >= 3) image.Set(at.x - size / 2, at.y - size / 2, kBrown);
  }
}

}  // namespace

std::vector<ScreenPoint> FruitSpots(int count, uint32_t seed) {
  Prng prng(seed);
  std::vector<ScreenPoint> spots;
  for (int i = 0; i < count; ++i) {
    ScreenPoint p = SpotInCrown(prng);
    // The first draw counts as a try. After kPlacementTries the last spot stays even if crowded,
    // so the loop ends and `count` is met.
    for (int tries = 1; tries < kPlacementTries && !FarEnough(spots, p);
         ++tries) {
      p = SpotInCrown(prng);
    }
    spots.push_back(p);
  }
  return spots;
}

void PaintTree(IndexedImage& image, const Camera& camera, const TreeRow& row,
               int depth, uint32_t seed) {
  const ScreenPoint base = GroundPoint(camera, row.x, depth);
  const int radius = Foreshorten(row.crown, depth);
  const int trunk = Foreshorten(row.trunk, depth);
  const ScreenPoint crown{base.x, base.y - trunk - radius};

  FillEllipse(image, base.x, base.y, Part(radius, 900),
              std::max(1, Part(radius, 200)), kBlack);
  // The trunk runs up to the crown's centre; the crown, painted next, hides the upper part, so no
  // gap shows between them.
  PaintTrunk(image, base, crown.y, std::max(1, Part(radius, 250)));
  PaintCrown(image, crown, radius, radius >= 4 ? std::max(1, radius / 12) : 0);
  if (radius >= 3)
    PaintFruit(image, crown, radius, FruitSpots(row.fruit, seed));
}

}  // namespace quirnaldo::orchard
