#include "landscape.h"

#include <array>

#include "shapes.h"

namespace quirnaldo::orchard {

namespace {

// Radii of the horizon wood's bumps in tenths of `bump`, repeating along it
// so that the wood's edge is uneven without being random.
constexpr std::array<int, 7> kBumpTenths = {10, 7, 12, 8, 11, 6, 9};

void PaintGroundBand(IndexedImage& image, const Camera& camera, int left,
                     int right, int colour) {
  FillWedge(image, camera.vanish_x, camera.horizon_y, kGroundEdge,
            camera.vanish_x + left, camera.vanish_x + right, colour);
}

}  // namespace

void PaintSky(IndexedImage& image, const Camera& camera, int colour) {
  FillRect(image, 0, 0, image.width() - 1, camera.horizon_y - 1, colour);
}

void PaintSun(IndexedImage& image, const Sun& sun) {
  FillDisc(image, sun.x, sun.y, sun.radius, sun.colour);
}

void PaintGround(IndexedImage& image, const Camera& camera, int colour) {
  FillRect(image, 0, camera.horizon_y, image.width() - 1, image.height() - 1,
           colour);
}

void PaintStrip(IndexedImage& image, const Camera& camera, const Strip& strip) {
  PaintGroundBand(image, camera, strip.left, strip.right, strip.colour);
}

void PaintFurrows(IndexedImage& image, const Camera& camera,
                  const Furrows& furrows) {
  for (int i = 0; i < furrows.count; ++i) {
    // Twice the offset from the middle, so that an even count stays centred.
    const int doubled = (2 * i - (furrows.count - 1)) * furrows.spacing;
    const int left = (doubled - furrows.width) / 2;
    PaintGroundBand(image, camera, left, left + furrows.width, furrows.colour);
  }
}

void PaintTreeLine(IndexedImage& image, const Camera& camera,
                   const TreeLine& tree_line) {
  const int top = camera.horizon_y - tree_line.height;
  const int base = top + tree_line.bump;
  for (int pass = 0; pass < 2; ++pass) {
    // The outline first, one pixel wider all round, then the wood over it.
    const int grow = pass == 0 ? 1 : 0;
    const int colour = pass == 0 ? tree_line.outline : tree_line.colour;
    size_t k = 0;
    for (int x = 0; x < image.width() + tree_line.bump;
         x += tree_line.bump + tree_line.bump / 2) {
      const int r = tree_line.bump * kBumpTenths[k++ % kBumpTenths.size()] / 10;
      FillDisc(image, x, base + tree_line.bump - r, r + grow, colour);
    }
    FillRect(image, 0, base, image.width() - 1, camera.horizon_y - 1 + grow,
             colour);
  }
}

}  // namespace quirnaldo::orchard
