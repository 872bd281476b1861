#include "icon.h"

#include "console/fatal_error.h"

namespace quirnaldo::orchard {

IndexedImage OrchardIcon(const IndexedImage& picture) {
  if (picture.width() < kIconSize || picture.height() < kIconSize) {
    throw FatalError("the picture is smaller than the icon", {"ORCHARD", 0, 9});
  }
  const int left = (picture.width() - kIconSize) / 2;
  const int top = picture.height() - kIconSize;
  IndexedImage icon(kIconSize, kIconSize);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      icon.Set(x, y, static_cast<uint8_t>(picture.At(left + x, top + y)));
    }
  }
  return icon;
}

}  // namespace quirnaldo::orchard
