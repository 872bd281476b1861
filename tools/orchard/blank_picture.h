// The image the generator paints into: the size of the 320x200 picture
// mode, every pixel black.
#ifndef QUIRNALDO_TOOLS_ORCHARD_BLANK_PICTURE_H_
#define QUIRNALDO_TOOLS_ORCHARD_BLANK_PICTURE_H_

#include "console/picture_memory.h"
#include "indexed_image.h"

namespace quirnaldo::orchard {

inline IndexedImage BlankPicture() {
  return IndexedImage(PictureMemory::kWidth, PictureMemory::kHeight);
}

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_BLANK_PICTURE_H_
