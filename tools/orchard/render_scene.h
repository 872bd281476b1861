// Paints a scene into the 320x200 picture, back to front: sky, sun, ground,
// furrows, strips, the wood on the horizon, the trees from the farthest to
// the nearest, and the lettering over everything.
#ifndef QUIRNALDO_TOOLS_ORCHARD_RENDER_SCENE_H_
#define QUIRNALDO_TOOLS_ORCHARD_RENDER_SCENE_H_

#include "indexed_image.h"
#include "scene.h"

namespace quirnaldo::orchard {

IndexedImage RenderScene(const Scene& scene);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_RENDER_SCENE_H_
