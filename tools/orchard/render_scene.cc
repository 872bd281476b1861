/*
 * Paints by overwriting: a later step covers the pixels of earlier ones, so the order of calls in
 * RenderScene decides what hides what. PlantTrees first flattens all rows into one list sorted by
 * depth, because trees of different rows can interleave.
 */
#include "render_scene.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "blank_picture.h"
#include "landscape.h"
#include "lettering.h"
#include "tree_painter.h"

namespace quirnaldo::orchard {

namespace {

struct PlacedTree {
  // Points into the scene's rows, which must outlive the list.
  const TreeRow* row;
  int depth;
  uint32_t seed;
};

// Every tree of every row, farthest first, so that nearer ones cover them.
std::vector<PlacedTree> PlantTrees(const std::vector<TreeRow>& rows) {
  std::vector<PlacedTree> trees;
  for (const TreeRow& row : rows) {
    for (int i = 0; i < row.count; ++i) {
      // Rows with different seeds share no tree seed while counts stay below 1009: seed 1 gives
      // 1009, 1010 and on, seed 2 starts at 2018.
      const uint32_t seed =
          static_cast<uint32_t>(row.seed) * 1009u + static_cast<uint32_t>(i);
      trees.push_back({&row, row.depth + i * row.step, seed});
    }
  }
  // Stable, so trees at equal depth keep the order of their rows and the later one is painted on
  // top.
  std::stable_sort(trees.begin(), trees.end(),
                   [](const PlacedTree& a, const PlacedTree& b) {
                     return a.depth > b.depth;
                   });
  return trees;
}

}  // namespace

IndexedImage RenderScene(const Scene& scene) {
  IndexedImage image = BlankPicture();
  PaintSky(image, scene.camera, scene.sky);
  for (const Sun& sun : scene.suns) PaintSun(image, sun);
  PaintGround(image, scene.camera, scene.ground);
  for (const Furrows& furrows : scene.furrows) {
    PaintFurrows(image, scene.camera, furrows);
  }
  for (const Strip& strip : scene.strips) {
    PaintStrip(image, scene.camera, strip);
  }
  if (scene.tree_line) PaintTreeLine(image, scene.camera, *scene.tree_line);
  for (const PlacedTree& tree : PlantTrees(scene.rows)) {
    PaintTree(image, scene.camera, *tree.row, tree.depth, tree.seed);
  }
  for (const Lettering& lettering : scene.letterings) {
    PaintLettering(image, lettering);
  }
  return image;
}

}  // namespace quirnaldo::orchard
