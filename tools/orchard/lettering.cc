/*
 * Paints lines of text by filling one square of `scale` x `scale` pixels for each inked block of a
 * glyph. The style's metrics set the step between glyphs and the columns visited, LetteringInk
 * decides block by block, and LetteringWidth uses the same metrics, so centring agrees with what
 * is painted. A shadow is painted first, so that the letters cover it.
 */
#include "lettering.h"

#include "cell_reduction.h"
#include "console/fatal_error.h"
#include "glyphs.h"
#include "shapes.h"

namespace quirnaldo::orchard {

namespace {

struct StyleMetrics {
  int advance;      // blocks from one glyph to the next
  int ink_columns;  // blocks a glyph may ink
  bool bold;
};

constexpr StyleMetrics Metrics(LetterStyle style) {
  switch (style) {
    case LetterStyle::kTitle:
      return {kGlyphWidth + 1, kGlyphWidth, false};
    case LetterStyle::kSubtitle:
      // The extra ink column takes the doubling of a stroke in the glyph's last column.
      return {8, kGlyphWidth + 1, true};
  }
  return {0, 0, false};
}

const Glyph& GlyphOrFail(uint8_t code) {
  const Glyph* glyph = GlyphFor(code);
  // The scene parser has already refused characters without a glyph.
  if (glyph == nullptr) throw FatalError("No glyph", {"ORCHARD", 0, 2});
  return *glyph;
}

void PaintGlyphs(IndexedImage& image, const Lettering& lettering, int left,
                 int top, int value) {
  const StyleMetrics metrics = Metrics(lettering.style);
  const int s = lettering.scale;
  for (size_t i = 0; i < lettering.text.size(); ++i) {
    // Each char is one character code; the cast keeps codes from 0x80 up positive where char is
    // signed.
    const uint8_t code = static_cast<uint8_t>(lettering.text[i]);
    const int glyph_left = left + static_cast<int>(i) * metrics.advance * s;
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int column = 0; column < metrics.ink_columns; ++column) {
        if (!LetteringInk(lettering.style, code, column, row)) continue;
        FillRect(image, glyph_left + column * s, top + row * s,
                 glyph_left + (column + 1) * s - 1, top + (row + 1) * s - 1,
                 value);
      }
    }
  }
}

}  // namespace

bool LetteringInk(LetterStyle style, uint8_t code, int column, int row) {
  const Glyph& glyph = GlyphOrFail(code);
  // Columns outside the glyph count as blank, so the neighbours of an edge column can be asked for
  // without reading past the row.
  auto ink = [&](int c) {
    return c >= 0 && c < kGlyphWidth && glyph.Ink(c, row);
  };
  if (ink(column)) return true;
  // Bold doubles a stroke to the right unless that would close the gap
  // before the next one, as in "m".
  return Metrics(style).bold && ink(column - 1) && !ink(column + 1);
}

int LetteringWidth(const Lettering& lettering) {
  if (lettering.text.empty()) return 0;
  const StyleMetrics metrics = Metrics(lettering.style);
  const int glyphs = static_cast<int>(lettering.text.size());
  // The last glyph counts only its ink: three title glyphs at scale 4 take (2 * 6 + 5) * 4 = 68
  // pixels.
  return ((glyphs - 1) * metrics.advance + metrics.ink_columns) *
         lettering.scale;
}

int LetteringLeft(const Lettering& lettering) {
  if (lettering.x) return *lettering.x;
  const int centred = (PictureMemory::kWidth - LetteringWidth(lettering)) / 2;
  if (lettering.style != LetterStyle::kTitle) return centred;
  // Rounds down to a cell edge: a width of 68 on 320 pixels centres at 126, which becomes 124.
  return centred / kCellWidth * kCellWidth;
}

void PaintLettering(IndexedImage& image, const Lettering& lettering) {
  const int left = LetteringLeft(lettering);
  if (lettering.shadow) {
    PaintGlyphs(image, lettering, left + lettering.offset,
                lettering.y + lettering.offset, *lettering.shadow);
  }
  PaintGlyphs(image, lettering, left, lettering.y, lettering.colour);
}

}  // namespace quirnaldo::orchard
