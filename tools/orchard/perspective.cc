/*
 * Scales lengths by kNearDepth / depth: with the horizon at row 80, ground at depth 200 shows at
 * row 80 + 120 / 2 = 140.
 */
#include "perspective.h"

#include "integer_math.h"

namespace quirnaldo::orchard {

int Foreshorten(int length, int depth) {
  // The product is taken in 64 bits so that a long length cannot overflow before the division.
  return static_cast<int>(RoundDiv(int64_t{length} * kNearDepth, depth));
}

ScreenPoint GroundPoint(const Camera& camera, int world_x, int depth) {
  return {
      camera.vanish_x + Foreshorten(world_x, depth),
      camera.horizon_y + Foreshorten(kGroundEdge - camera.horizon_y, depth)};
}

}  // namespace quirnaldo::orchard
