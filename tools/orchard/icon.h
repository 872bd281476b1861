// The program's icon, for desktop menus: the square of the picture where
// the road meets the sun between the rows of trees, pixel for pixel.
#ifndef QUIRNALDO_TOOLS_ORCHARD_ICON_H_
#define QUIRNALDO_TOOLS_ORCHARD_ICON_H_

#include "indexed_image.h"

namespace quirnaldo::orchard {

// One of the sizes desktop icon themes keep (hicolor's 128x128).
inline constexpr int kIconSize = 128;

// The icons of the program's web page: a square cut as the desktop icon is,
// `crop` pixels wide, each pixel drawn `scale` x `scale`.
struct AppIcon {
  const char* file_name;
  int crop;
  int scale;
};
inline constexpr AppIcon kAppIcons[] = {
    {"quirnaldo-192.png", 96, 2},
    {"quirnaldo-512.png", kIconSize, 4},
};

// The `size` square of `picture` centred across it and resting on its
// bottom edge; a picture smaller than that is a FatalError.
IndexedImage OrchardIcon(const IndexedImage& picture, int size = kIconSize);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_ICON_H_
