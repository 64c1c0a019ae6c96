#!/usr/bin/env python3
"""Checks how the game's screen is scaled on the display: a dump of the display (xwd) against a
screenshot of the game (Ctrl+F5), for the picture at X, Y of size W x H.

  scaled_picture.py DUMP.xwd SHOT.png X Y W H
      -> "BAD EXACT MIXED BLACK": device pixels whose colour is wrong, device pixels that lie
         inside one game pixel and show exactly its colour, device pixels on a game pixel's
         edge that show a blend of the game pixels they touch (never a colour from further
         away), and "yes" when everything outside the picture is black.
A crisp picture has BAD 0: each game pixel is a block of equal size, blurred by at most one
device pixel at its edges, and none is missing.
"""
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from png_pixels import VGA, read_png  # noqa: E402
from window_pixels import read_xwd  # noqa: E402


def main():
    dump, shot = sys.argv[1], sys.argv[2]
    x0, y0, w, h = map(int, sys.argv[3:7])
    width, height, rgb = read_xwd(dump)
    header, _, pixels = read_png(shot)
    sw, sh = header[0], header[1]

    def span(i, size, screen):  # the game pixels device pixel i touches along one axis
        first = i * screen // size
        last = ((i + 1) * screen - 1) // size
        return first, last

    columns = [span(i, w, sw) for i in range(w)]
    bad = exact = mixed = 0
    first_bad = None
    for j in range(h):
        r0, r1 = span(j, h, sh)
        for i in range(w):
            c0, c1 = columns[i]
            colour = rgb(x0 + i, y0 + j)
            touched = [VGA[pixels[r][c]] for r in range(r0, r1 + 1) for c in range(c0, c1 + 1)]
            if r0 == r1 and c0 == c1:
                ok = colour == touched[0]
                exact += ok
            else:
                ok = all(min(t[k] for t in touched) - 1 <= colour[k] <= max(t[k] for t in touched) + 1
                         for k in range(3))
                mixed += ok
            if not ok:
                bad += 1
                if first_bad is None:
                    first_bad = (i, j, colour, touched[0])
    outside = [(x, y) for y in range(0, height, 5) for x in range(0, width, 5)
               if not (x0 <= x < x0 + w and y0 <= y < y0 + h)]
    black = all(rgb(x, y) == (0, 0, 0) for x, y in outside)
    print(bad, exact, mixed, "yes" if black else "no")
    if first_bad:
        print(f"first wrong device pixel at {first_bad[0]},{first_bad[1]}: {first_bad[2]}, "
              f"game pixel {first_bad[3]}", file=sys.stderr)


if __name__ == "__main__":
    main()
