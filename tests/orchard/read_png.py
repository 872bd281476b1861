#!/usr/bin/env python3
"""Reads a 2-bit indexed PNG with zlib and prints its palette, then each
row's palette indices as digits. Fails on a bad signature or CRC."""
import struct
import sys
import zlib


def main(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG")
    pos, idat, palette = 8, b"", b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) != crc:
            sys.exit("bad CRC on %r" % kind)
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (2, 3):
                sys.exit("not 2-bit indexed")
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    pixels = zlib.decompress(idat)
    row_bytes = (width + 3) // 4
    print(" ".join(palette[i:i + 3].hex() for i in range(0, len(palette), 3)))
    for y in range(height):
        row = pixels[y * (row_bytes + 1):(y + 1) * (row_bytes + 1)]
        if row[0] != 0:
            sys.exit("filtered row %d" % y)
        print("".join(str(row[1 + x // 4] >> (6 - 2 * (x % 4)) & 3)
                      for x in range(width)))


if __name__ == "__main__":
    main(sys.argv[1])
