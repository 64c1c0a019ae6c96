#!/usr/bin/env python3
"""Reads a screenshot (8-bit indexed PNG) with the standard library and answers questions about it.

  png_pixels.py FILE info      -> "WIDTH HEIGHT DEPTH COLOURTYPE PALETTESIZE" and whether the palette is VGA's
  png_pixels.py FILE pixel X Y -> the colour number at (X, Y)
  png_pixels.py FILE count C   -> how many pixels have colour C
  png_pixels.py FILE pointer   -> "X Y" of the hot spot of every pointer arrow found, one per line
"""
import struct
import sys
import zlib

VGA = [(0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
       (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
       (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
       (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF)]

# The pointer arrow: AND and XOR masks, bit 15 the leftmost column.
AND_MASK = [0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
            0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F]
XOR_MASK = [0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
            0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000]


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, header, palette, idat = 8, None, b"", b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type != 3 or interlace != 0:
        return header, palette, None
    raw = zlib.decompress(idat)
    rows, previous, stride = [], bytearray(width), width + 1
    for y in range(height):
        kind, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
        for x in range(width):
            left = line[x - 1] if x else 0
            up, corner = previous[x], previous[x - 1] if x else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return header, palette, rows


def find_pointers(rows):
    height, width = len(rows), len(rows[0])
    found = []
    for y in range(height - 15):
        for x in range(width - 15):
            if rows[y + 1][x + 1] != 15 or rows[y][x] != 0:
                continue
            ok = True
            for r in range(16):
                for c in range(16):
                    bit = 0x8000 >> c
                    if XOR_MASK[r] & bit:
                        want = 15
                    elif not AND_MASK[r] & bit:
                        want = 0
                    else:
                        continue
                    if rows[y + r][x + c] != want:
                        ok = False
                        break
                if not ok:
                    break
            if ok:
                found.append((x, y))
    return found


def main():
    path, question = sys.argv[1], sys.argv[2]
    header, palette, rows = read_png(path)
    if question == "info":
        colours = [tuple(palette[i:i + 3]) for i in range(0, len(palette), 3)]
        print(header[0], header[1], header[2], header[3], len(colours),
              "vga" if colours[:16] == VGA else "other")
        return
    if rows is None:
        sys.exit(f"{path}: not an 8-bit indexed PNG")
    if question == "pixel":
        print(rows[int(sys.argv[4])][int(sys.argv[3])])
    elif question == "count":
        print(sum(line.count(int(sys.argv[3])) for line in rows))
    elif question == "pointer":
        for x, y in find_pointers(rows):
            print(x, y)
    else:
        sys.exit(f"unknown question {question}")


if __name__ == "__main__":
    main()
