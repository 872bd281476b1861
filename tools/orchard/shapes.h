// Filled shapes on a pixel image, clipped at its edges.
#ifndef QUIRNALDO_TOOLS_ORCHARD_SHAPES_H_
#define QUIRNALDO_TOOLS_ORCHARD_SHAPES_H_

#include "indexed_image.h"

namespace quirnaldo::orchard {

// Corners inclusive.
void FillRect(IndexedImage& image, int x_first, int y_first, int x_last,
              int y_last, int value);

// An ellipse centred on (cx, cy) with half-axes rx, ry >= 0; the edge is
// eased outwards by half a pixel so that small ones come out round.
void FillEllipse(IndexedImage& image, int cx, int cy, int rx, int ry,
                 int value);
inline void FillDisc(IndexedImage& image, int cx, int cy, int r, int value) {
  FillEllipse(image, cx, cy, r, r, value);
}

// A triangle with its apex at (apex_x, apex_y) widening downwards to the
// edge x_left..x_right on row `base_y` and on below it to the image's
// bottom: what a band on flat ground looks like running to the vanishing
// point. A pixel belongs to it when its centre does.
void FillWedge(IndexedImage& image, int apex_x, int apex_y, int base_y,
               int x_left, int x_right, int value);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_SHAPES_H_
