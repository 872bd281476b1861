"""Cuts the page's monospace font down to the glyphs it can show.

The glyphs are every character of the program's CP437 table (read from the
C++ source, so the two never disagree) and the page's own texts. The build
fails when the font lacks one of them, rather than letting the browser fall
back to another font for that glyph. Prints the CP437 table's characters,
for the page's script to draw once before the program starts.

Usage: subset_font.py FONT CP437_SOURCE OUTPUT.woff2 [TEXT]
"""

import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def cp437_code_points(source_path):
    source = open(source_path, encoding="utf-8").read()
    start = source.index("kCp437Glyphs")
    table = source[start:source.index("};", start)]
    points = [int(digits, 16) for digits in re.findall(r"0x([0-9A-Fa-f]{4})", table)]
    if len(points) != 256:
        sys.exit(f"{source_path}: expected 256 glyphs in kCp437Glyphs, found {len(points)}")
    # Code 0 shows as a blank cell.
    return {point for point in points if point != 0}


# Box drawing, blocks and shades: U+2500 to U+259F.
CELL_GLYPHS = range(0x2500, 0x25A0)
# How far past the line (in ems) the strokes that meet the next row reach.
# The screen's rows are taller than the font's line: a stroke that ends at
# the line leaves a seam. The page clips each row at its edges.
OVERLAP_EM = 0.15


def reach_past_the_line(font):
    """Lengthens the strokes of the cell glyphs that end at the top or the
    bottom of the line, and stretches the shades' patterns to the same
    height, so that they join the row above and below at every size."""
    glyf = font["glyf"]
    cmap = font.getBestCmap()
    top = font["hhea"].ascent
    bottom = font["hhea"].descent
    overlap = round(OVERLAP_EM * font["head"].unitsPerEm)
    for point in CELL_GLYPHS:
        glyph = glyf[cmap[point]] if point in cmap else None
        if glyph is None or glyph.isComposite() or glyph.numberOfContours <= 0:
            continue
        coordinates = glyph.coordinates
        low, high = glyph.yMin, glyph.yMax
        spans_the_line = low <= bottom + overlap // 4 and high >= top - overlap // 4
        for index, (x, y) in enumerate(coordinates):
            if spans_the_line and point in range(0x2591, 0x2594):
                # A shade: its pattern stretched over the lengthened line.
                y = round(bottom - overlap + (y - low) * (top - bottom + 2 * overlap) / (high - low))
            elif y == low and low <= bottom:
                y -= overlap
            elif y == high and high >= top:
                y += overlap
            coordinates[index] = (x, y)
        glyph.recalcBounds(glyf)


def main(argv):
    if len(argv) not in (4, 5):
        sys.exit(__doc__)
    font_path, source_path, output_path = argv[1:4]
    page_text = argv[4] if len(argv) == 5 else ""
    # Line breaks and tabs of the texts are no glyphs.
    cp437 = cp437_code_points(source_path)
    wanted = cp437 | {ord(c) for c in page_text if c >= " "}

    font = TTFont(font_path)
    missing = sorted(wanted - set(font.getBestCmap()))
    if missing:
        names = ", ".join(f"U+{point:04X}" for point in missing)
        sys.exit(f"{font_path} lacks glyphs the page shows: {names}")

    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.layout_features = []
    options.name_IDs = [0, 1, 2, 4, 5, 6, 13, 14]  # keep the copyright and licence
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # the font editor's timestamps
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted))
    subsetter.subset(font)
    reach_past_the_line(font)
    font.flavor = "woff2"
    font.save(output_path)


if __name__ == "__main__":
    main(sys.argv)
