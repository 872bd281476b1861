// Everything behind the trees: sky, sun, ground, its bands and furrows, and
// the wood along the horizon.
#ifndef QUIRNALDO_TOOLS_ORCHARD_LANDSCAPE_H_
#define QUIRNALDO_TOOLS_ORCHARD_LANDSCAPE_H_

#include "indexed_image.h"
#include "scene.h"

namespace quirnaldo::orchard {

void PaintSky(IndexedImage& image, const Camera& camera, int colour);
void PaintSun(IndexedImage& image, const Sun& sun);
void PaintGround(IndexedImage& image, const Camera& camera, int colour);
void PaintStrip(IndexedImage& image, const Camera& camera, const Strip& strip);
void PaintFurrows(IndexedImage& image, const Camera& camera,
                  const Furrows& furrows);
void PaintTreeLine(IndexedImage& image, const Camera& camera,
                   const TreeLine& tree_line);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_LANDSCAPE_H_
