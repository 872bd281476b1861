// Lines of text painted on the picture: the title in glyphs enlarged to
// blocks, the subtitle in 8x8 cells with its upright strokes doubled.
#ifndef QUIRNALDO_TOOLS_ORCHARD_LETTERING_H_
#define QUIRNALDO_TOOLS_ORCHARD_LETTERING_H_

#include "indexed_image.h"
#include "scene.h"

namespace quirnaldo::orchard {

// The width in pixels from the first glyph's ink to the last one's.
int LetteringWidth(const Lettering& lettering);
// The left edge: `x`, or centred; a centred title keeps its blocks on the
// terminal's 4x4 cell grid.
int LetteringLeft(const Lettering& lettering);
// Whether the glyph of the given character code inks its block (column, row)
// as the style draws it; column may be one past the glyph (bold strokes).
bool LetteringInk(LetterStyle style, uint8_t code, int column, int row);

void PaintLettering(IndexedImage& image, const Lettering& lettering);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_LETTERING_H_
