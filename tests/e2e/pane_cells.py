#!/usr/bin/env python3
"""Reads `tmux capture-pane -p -e` output on standard input and prints the
look of a run of cells: "fg=F bg=B" when every cell of the run has the
same, followed by " bold" and " reverse" where those are on, "mixed"
otherwise. F and B are the SGR numbers the terminal was given (30-37,
90-97, 40-47, 100-107), or "default".

Usage: pane_cells.py ROW FIRST LAST   (1-based row and columns)
"""
import re
import sys

SGR = re.compile(r"\x1b\[([0-9;:]*)m")


DEFAULT = ("default", "default", False, False)


def cells_of(line, look):
    cells = []
    pos = 0
    while pos < len(line):
        match = SGR.match(line, pos)
        if match:
            look = apply(match.group(1), look)
            pos = match.end()
            continue
        cells.append((line[pos], look))
        pos += 1
    return cells, look


def apply(parameters, look):
    fg, bg, bold, reverse = look
    values = [int(v) if v else 0 for v in re.split("[;:]", parameters)]
    i = 0
    while i < len(values):
        v = values[i]
        if v == 0:
            fg, bg, bold, reverse = DEFAULT
        elif v == 1:
            bold = True
        elif v == 22:
            bold = False
        elif v == 7:
            reverse = True
        elif v == 27:
            reverse = False
        elif 30 <= v <= 37 or 90 <= v <= 97:
            fg = str(v)
        elif 40 <= v <= 47 or 100 <= v <= 107:
            bg = str(v)
        elif v == 39:
            fg = "default"
        elif v == 49:
            bg = "default"
        elif v in (38, 48) and i + 1 < len(values):
            if values[i + 1] == 5 and i + 2 < len(values):
                colour = "c%d" % values[i + 2]
                i += 2
            elif values[i + 1] == 2 and i + 4 < len(values):
                colour = "#%02x%02x%02x" % tuple(values[i + 2:i + 5])
                i += 4
            else:
                colour = "?"
            if v == 38:
                fg = colour
            else:
                bg = colour
        i += 1
    return fg, bg, bold, reverse


def main():
    row, first, last = (int(a) for a in sys.argv[1:4])
    lines = sys.stdin.read().split("\n")
    # The capture gives colour changes only, carried from line to line.
    look = DEFAULT
    cells = []
    for line in lines[:row]:
        cells, look = cells_of(line, look)
    # Trailing blanks are trimmed from a captured line: they keep the colours
    # in force at its end.
    cells += [(" ", look)] * max(0, last - len(cells))
    looks = {look for _, look in cells[first - 1:last]}
    if len(looks) == 1:
        fg, bg, bold, reverse = looks.pop()
        print("fg=%s bg=%s%s%s" % (fg, bg, " bold" if bold else "",
                                   " reverse" if reverse else ""))
    else:
        print("mixed")


if __name__ == "__main__":
    main()
