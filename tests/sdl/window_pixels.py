#!/usr/bin/env python3
"""Compares what the game's X window shows (an xwd dump of it) with a screenshot of the game.

  window_pixels.py WINDOW.xwd SHOT.png X Y SCALE
      -> "MATCHED OF_POINTS BLACK_BARS": how many points of a grid over the 640 x 480 screen
         show the screenshot's colour in the window when the picture lies at X, Y at SCALE,
         and "yes" when the window is black everywhere else (the letterbox), else "no".
"""
import struct
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from png_pixels import VGA, read_png  # noqa: E402


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, ncolors = fields[14:17], fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"{path}: {bits_per_pixel} bits per pixel, expected 24 or 32")
    size = bits_per_pixel // 8
    start = header_size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"
    shifts = [(mask & -mask).bit_length() - 1 for mask in masks]

    def rgb(x, y):
        at = start + y * bytes_per_line + size * x
        value = int.from_bytes(data[at:at + size], "little" if order == "<" else "big")
        return tuple((value & mask) >> shift for mask, shift in zip(masks, shifts))

    return width, height, rgb


def main():
    dump, shot, x0, y0, scale = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:6])
    width, height, rgb = read_xwd(dump)
    header, _, pixels = read_png(shot)
    screen_width, screen_height = header[0], header[1]
    matched = points = 0
    for sy in range(5, screen_height, 10):
        for sx in range(5, screen_width, 10):
            points += 1
            x, y = x0 + sx * scale + scale // 2, y0 + sy * scale + scale // 2
            if 0 <= x < width and 0 <= y < height and rgb(x, y) == VGA[pixels[sy][sx]]:
                matched += 1
    right, bottom = x0 + screen_width * scale, y0 + screen_height * scale
    outside = [(x, y) for y in range(0, height, 7) for x in range(0, width, 7)
               if not (x0 <= x < right and y0 <= y < bottom)]
    black = all(rgb(x, y) == (0, 0, 0) for x, y in outside)
    print(matched, points, "yes" if black else "no")


if __name__ == "__main__":
    main()
