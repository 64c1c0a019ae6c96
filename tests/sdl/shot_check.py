#!/usr/bin/env python3
"""One look at a screenshot for the window tests: the pointer and the colours at some points.

  shot_check.py FILE [X,Y ...] -> "PX PY C1 C2 ..." on one line: the hot spot of the one
                                  pointer arrow shown ("none none" when there is not exactly
                                  one), then the colour number at each point
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png_pixels  # noqa: E402


def main():
    _, _, rows = png_pixels.read_png(sys.argv[1])
    if rows is None:
        sys.exit(f"{sys.argv[1]}: not an 8-bit indexed PNG")
    pointers = png_pixels.find_pointers(rows)
    words = [str(v) for v in pointers[0]] if len(pointers) == 1 else ["none", "none"]
    for point in sys.argv[2:]:
        x, y = (int(v) for v in point.split(","))
        words.append(str(rows[y][x]))
    print(" ".join(words))


if __name__ == "__main__":
    main()
