// How the picture looks on a terminal without a graphics protocol: every
// 4x4 block of pixels becomes one half-block of an 80x50 grid, in the
// block's most frequent colour. The scene is checked against this
// reduction so that its title stays legible there too.
#ifndef QUIRNALDO_TOOLS_ORCHARD_CELL_REDUCTION_H_
#define QUIRNALDO_TOOLS_ORCHARD_CELL_REDUCTION_H_

#include "indexed_image.h"

namespace quirnaldo::orchard {

inline constexpr int kCellWidth = 4;
inline constexpr int kCellHeight = 4;

// Ties go to the colour other than black, then to the higher value: a thin
// stroke of colour on the black sky should survive rather than vanish.
IndexedImage ReduceToCells(const IndexedImage& picture);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_CELL_REDUCTION_H_
