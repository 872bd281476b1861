// Everything behind the trees: sky, sun, ground, its bands and furrows, and
// the wood along the horizon.
#ifndef QUIRNALDO_TOOLS_ORCHARD_LANDSCAPE_H_
#define QUIRNALDO_TOOLS_ORCHARD_LANDSCAPE_H_

#include "pixel_image.h"
#include "scene.h"

namespace quirnaldo::orchard {

void PaintSky(PixelImage& image, const Camera& camera, int colour);
void PaintSun(PixelImage& image, const Sun& sun);
void PaintGround(PixelImage& image, const Camera& camera, int colour);
void PaintStrip(PixelImage& image, const Camera& camera, const Strip& strip);
void PaintFurrows(PixelImage& image, const Camera& camera,
                  const Furrows& furrows);
void PaintTreeLine(PixelImage& image, const Camera& camera,
                   const TreeLine& tree_line);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_LANDSCAPE_H_
