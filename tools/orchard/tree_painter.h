// One fruit tree standing on the ground: its shadow, trunk, crown and fruit,
// all sized by how far away it stands.
#ifndef QUIRNALDO_TOOLS_ORCHARD_TREE_PAINTER_H_
#define QUIRNALDO_TOOLS_ORCHARD_TREE_PAINTER_H_

#include <cstdint>
#include <vector>

#include "indexed_image.h"
#include "perspective.h"
#include "scene.h"

namespace quirnaldo::orchard {

// Where fruit hangs on a crown, in thousandths of the crown's radius from
// its centre: `count` spots spread apart, the same for the same seed.
std::vector<ScreenPoint> FruitSpots(int count, uint32_t seed);

// Paints the tree of `row` that stands `depth` ahead; `seed` places its
// fruit.
void PaintTree(IndexedImage& image, const Camera& camera, const TreeRow& row,
               int depth, uint32_t seed);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_TREE_PAINTER_H_
