#!/usr/bin/env python3
"""Writes a player file (zarvok.usr, four 198-byte seat records) with no game in progress.

  player_file.py FILE [--types 1,2,2,2] [--delay N] [--sound 0|1] [--drag-race 0|1] [--name NAME]

--types gives the four seats' types (1 Human, 2 Computer, 3 Empty); the other fields are
those of a fresh program, with player 1 named NAME (so that no welcome window opens).
"""
import argparse
import struct

RECORD = 198
# name, name box x y, type icon x y, colour
SEATS = [("PCUSER", 496, 437, 585, 352, 12), ("Tansy", 155, 437, 119, 352, 14),
         ("Poppy", 155, 23, 119, 92, 9), ("Maplet", 496, 23, 585, 92, 2)]
NAME, NAME_BOX, TYPE_ICON, COLOUR, TYPE, LAST_DICE, DICE_SUM = 0, 10, 14, 18, 20, 65, 77
SOUND, DRAG_RACE, DELAY, MOUSE_H, MOUSE_V, MOUSE_THRESHOLD = 88, 89, 90, 91, 92, 93


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--types", default="1,2,2,2")
    parser.add_argument("--delay", type=int, default=15)
    parser.add_argument("--sound", type=int, default=1)
    parser.add_argument("--drag-race", type=int, default=1)
    parser.add_argument("--name", default="Ann")
    args = parser.parse_args()
    types = [int(t) for t in args.types.split(",")]
    if len(types) != 4 or any(t not in (1, 2, 3) for t in types):
        parser.error("--types needs four of 1, 2, 3")

    data = bytearray(4 * RECORD)

    def put16(seat, offset, value):
        struct.pack_into("<h", data, seat * RECORD + offset, value)

    for seat, (name, nx, ny, ix, iy, colour) in enumerate(SEATS):
        name = (args.name if seat == 0 else name)[:9].encode("ascii")
        data[seat * RECORD + NAME] = len(name)
        data[seat * RECORD + NAME + 1:seat * RECORD + NAME + 1 + len(name)] = name
        put16(seat, NAME_BOX, nx)
        put16(seat, NAME_BOX + 2, ny)
        put16(seat, TYPE_ICON, ix)
        put16(seat, TYPE_ICON + 2, iy)
        put16(seat, COLOUR, colour)
        put16(seat, TYPE, types[seat])
        for n in range(6):
            put16(seat, LAST_DICE + 2 * n, n + 1)
        put16(seat, DICE_SUM, 21)
    for offset, value in ((SOUND, args.sound), (DRAG_RACE, args.drag_race), (DELAY, args.delay),
                          (MOUSE_H, 50), (MOUSE_V, 50), (MOUSE_THRESHOLD, 50)):
        data[offset] = value
    with open(args.file, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
