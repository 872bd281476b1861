// The view over flat ground: a horizon row and a vanishing point on it.
// Depths are in hundredths, depth 100 being the ground at the picture's
// bottom edge; lengths in the world are given as pixels at that depth, so
// at depth 200 everything is half as large and half as far from the
// vanishing point.
#ifndef QUIRNALDO_TOOLS_ORCHARD_PERSPECTIVE_H_
#define QUIRNALDO_TOOLS_ORCHARD_PERSPECTIVE_H_

#include "console/picture_memory.h"

namespace quirnaldo::orchard {

inline constexpr int kNearDepth = 100;
// The row below the picture, where the ground at the near depth lies.
inline constexpr int kGroundEdge = PictureMemory::kHeight;

struct Camera {
  int horizon_y;
  int vanish_x;
};

struct ScreenPoint {
  int x;
  int y;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A world length as seen at `depth` (> 0), rounded to whole pixels.
int Foreshorten(int length, int depth);

// Where the ground point `world_x` to the side of the line of sight and
// `depth` ahead shows.
ScreenPoint GroundPoint(const Camera& camera, int world_x, int depth);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_PERSPECTIVE_H_
