#include "shapes.h"

#include <algorithm>
#include <cstdint>

#include "integer_math.h"

namespace quirnaldo::orchard {

void FillRect(IndexedImage& image, int x_first, int y_first, int x_last,
              int y_last, int value) {
  for (int y = std::max(y_first, 0); y <= std::min(y_last, image.height() - 1);
       ++y) {
    image.FillSpan(y, x_first, x_last, value);
  }
}

void FillEllipse(IndexedImage& image, int cx, int cy, int rx, int ry,
                 int value) {
  if (ry == 0) {
    image.FillSpan(cy, cx - rx, cx + rx, value);
    return;
  }
  // Each half-axis eased by half a pixel: w^2 / (rx^2 + rx) + dy^2 /
  // (ry^2 + ry) <= 1.
  const int64_t eased_x = int64_t{rx} * rx + rx;
  const int64_t eased_y = int64_t{ry} * ry + ry;
  for (int dy = -ry; dy <= ry; ++dy) {
    const int64_t room = eased_y - int64_t{dy} * dy;
    if (room < 0) continue;
    const int w = static_cast<int>(SquareRootFloor(eased_x * room / eased_y));
    image.FillSpan(cy + dy, cx - w, cx + w, value);
  }
}

void FillWedge(IndexedImage& image, int apex_x, int apex_y, int base_y,
               int x_left, int x_right, int value) {
  // Row y's centre line lies at t = (2(y - apex_y) + 1) / den of the way
  // from the apex to the base; the edges are kept doubled and times den so
  // that everything stays whole.
  const int64_t den = 2 * int64_t{base_y - apex_y};
  if (den <= 0) return;
  for (int y = std::max(apex_y, 0); y < image.height(); ++y) {
    const int64_t t = 2 * int64_t{y - apex_y} + 1;
    const int64_t left = 2 * (apex_x * den + (x_left - apex_x) * t);
    const int64_t right = 2 * (apex_x * den + (x_right - apex_x) * t);
    // Pixel x is inside when left <= (2x + 1) den < right.
    const int64_t first = CeilDiv(left - den, 2 * den);
    const int64_t last = FloorDiv(right - 1 - den, 2 * den);
    if (first > last) continue;
    image.FillSpan(y, static_cast<int>(std::max<int64_t>(first, -1)),
                   static_cast<int>(std::min<int64_t>(last, image.width())),
                   value);
  }
}

}  // namespace quirnaldo::orchard
