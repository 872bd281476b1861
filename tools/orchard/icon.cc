/*
 * Cuts a square out of the picture without scaling it.
 */
#include "icon.h"

#include "console/fatal_error.h"

namespace quirnaldo::orchard {

IndexedImage OrchardIcon(const IndexedImage& picture, int size) {
  if (picture.width() < size || picture.height() < size) {
    throw FatalError("the picture is smaller than the icon", {"ORCHARD", 0, 9});
  }
  // A 320x200 picture and size 128 give left 96 and top 72, so columns 96 to 223 and rows 72 to
  // 199.
  const int left = (picture.width() - size) / 2;
  const int top = picture.height() - size;
  IndexedImage icon(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      icon.Set(x, y, static_cast<uint8_t>(picture.At(left + x, top + y)));
    }
  }
  return icon;
}

}  // namespace quirnaldo::orchard
