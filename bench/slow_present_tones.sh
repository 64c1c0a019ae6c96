#!/usr/bin/env bash
# The tones' lengths on the audio stream under a slowed renderer: the game under Xvfb with SDL's
# disk audio driver (the stream written to a file at the device's pace) and every present made
# SLOW ms longer (ZARVOK_SLOW_PRESENT_MS); the start-up choice's beep, CONTINUE's beep and the
# opening race's and the first rolls' tones, measured in the stream. Prints "HZ:MS" per tone.
# usage: slow_present_tones.sh ZARVOK_BINARY SLOW_MS
set -euo pipefail
zarvok=$(realpath "$1") slow=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 "$here/../tests/sdl/player_file.py" --types 1,2,2,2 --drag-race 0 zarvok.usr
cat >play.sh <<'INNER'
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=stream.raw ZARVOK_SEED=7 ZARVOK_SLOW_PRESENT_MS=$2 "$1" &
pid=$!
# Input every 2 s at most, so that the game keeps its sound device (and the stream its file).
sleep 2; xdotool key KP_Home           # CONTINUE
sleep 2; xdotool key KP_Home           # the die, where the pointer waits: the opening race
for round in 1 2 3 4; do sleep 2; xdotool key KP_Home; done  # its OK button, rounds and rolls
sleep 2; kill -TERM $pid; wait $pid || true
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash play.sh "$zarvok" "$slow" >/dev/null 2>&1
python3 "$here/stream_tones.py" stream.raw
