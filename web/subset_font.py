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
    font.flavor = "woff2"
    font.save(output_path)
    sys.stdout.buffer.write("".join(chr(point) for point in sorted(cp437)).encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv)
