// What the scene source describes: the orchard picture as a few bands,
// rows of trees and lines of lettering, painted back to front.
#ifndef QUIRNALDO_TOOLS_ORCHARD_SCENE_H_
#define QUIRNALDO_TOOLS_ORCHARD_SCENE_H_

#include <optional>
#include <string>
#include <vector>

#include "perspective.h"

namespace quirnaldo::orchard {

// A band of ground between two world x positions, running to the horizon.
struct Strip {
  int colour;
  int left;
  int right;
};

// `count` furrows of world width `width`, `spacing` apart, centred on the
// line of sight.
struct Furrows {
  int colour;
  int count;
  int spacing;
  int width;
};

// A low wood along the horizon: bumps of about `bump` pixels, `height`
// pixels tall, edged in `outline`.
struct TreeLine {
  int colour;
  int outline;
  int height;
  int bump;
};

// A disc in the sky, behind the ground and everything on it.
struct Sun {
  int x;
  int y;
  int radius;
  int colour;
};

// `count` trees at world x `x`, the nearest at `depth`, then every `step`
// further; `crown` is the crown's radius and `trunk` the bare trunk's
// height, world lengths both; each tree carries `fruit` fruit, placed by a
// generator started from `seed`.
struct TreeRow {
  int x;
  int depth;
  int step;
  int count;
  int crown;
  int trunk;
  int fruit;
  int seed;
};

enum class LetterStyle { kTitle, kSubtitle };

// One line of text; `text` in CP437, every character one the font draws.
// With no `x` the line is centred.
struct Lettering {
  LetterStyle style;
  std::string text;
  std::optional<int> x;
  int y;
  int scale;
  int colour;
  std::optional<int> shadow;
  int offset;
};

struct Scene {
  int sky = 0;
  Camera camera{};
  int ground = 0;
  std::vector<Sun> suns;
  std::vector<Furrows> furrows;
  std::vector<Strip> strips;
  std::optional<TreeLine> tree_line;
  std::vector<TreeRow> rows;
  std::vector<Lettering> letterings;
};

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_SCENE_H_
