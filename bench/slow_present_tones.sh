#!/usr/bin/env bash
# The tones' lengths under a slowed renderer: the game under Xvfb with every other present made
# SLOW ms longer (ZARVOK_SLOW_PRESENT_MS), the start-up choice, CONTINUE and the opening race
# played with the keypad, and its trace (ZARVOK_TRACE) read twice: when the game switched each
# tone ("tone" lines, the wall clock) and where each lies on the audio stream ("placed" lines,
# absent from builds that placed tones by the wall clock). Prints, for the 44 ms beeps and the
# 10 ms clicks of the delay factor 15, how many there were and the shortest and longest.
# usage: slow_present_tones.sh ZARVOK_BINARY SLOW_MS
set -euo pipefail
zarvok=$(realpath "$1") slow=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 "$here/../tests/sdl/player_file.py" --types 1,2,2,2 --drag-race 0 zarvok.usr
cat >play.sh <<'INNER'
SDL_AUDIODRIVER=dummy ZARVOK_TRACE=trace.txt ZARVOK_SEED=7 ZARVOK_SLOW_PRESENT_MS=$2 "$1" &
pid=$!
sleep 2; xdotool key KP_Home           # CONTINUE
sleep 2; xdotool key KP_Home           # the die, where the pointer waits: the opening race
for round in 1 2 3 4; do sleep 2; xdotool key KP_Home; done  # its OK button, rounds and rolls
sleep 2; kill -TERM $pid; wait $pid || true
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash play.sh "$zarvok" "$slow" >/dev/null 2>&1
python3 - trace.txt <<'PY'
import sys
def lengths(kind):
    out, on = [], None
    for line in open(sys.argv[1]):
        words = line.split()
        if len(words) < 3 or words[1] != kind:
            continue
        at = float(words[3]) if kind == "placed" else float(words[0])
        if on is not None:
            out.append(at - on)
        on = at if int(words[2]) else None
    return out
for kind in ("tone", "placed"):
    found = lengths(kind)
    if not found:
        print(f"{kind}: none")
        continue
    for name, nominal in (("beeps", 44), ("clicks", 10)):
        mine = [d for d in found if abs(d - nominal) == min(abs(d - 44), abs(d - 10))]
        if mine:
            print(f"{kind} {name}: {len(mine)}, {min(mine):.1f} to {max(mine):.1f} ms,"
                  f" {sum(abs(d - nominal) > 1 for d in mine)} off by more than 1 ms")
PY
