// The picture as text: each cell two picture pixels tall, shown with the
// upper half block in the top colour over the bottom colour.
#ifndef QUIRNALDO_PLATFORM_PICTURE_HALF_BLOCKS_H_
#define QUIRNALDO_PLATFORM_PICTURE_HALF_BLOCKS_H_

#include <string>
#include <vector>

#include "console/picture_memory.h"
#include "platform/picture_output.h"

namespace quirnaldo {

// The PC colour of every half cell of the terminal, row by row (2 × rows
// rows of `columns`): the margin in the picture's background, the picture
// reduced by a vote in which each colour counts by how rare it is in the
// whole picture, so that small fruits and thin lines are not voted away.
std::vector<int> HalfCellColors(const PictureMemory& picture,
                                const TerminalGeometry& geometry);

// The terminal bytes that draw every cell.
std::string HalfBlockPicture(const PictureMemory& picture,
                             const TerminalGeometry& geometry, bool truecolor);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_PICTURE_HALF_BLOCKS_H_
