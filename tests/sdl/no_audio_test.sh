#!/usr/bin/env bash
# Without an audio device the game plays silently at its usual pace (run under xvfb-run): the
# same start-up, three times with SDL's dummy audio device and three times with an audio
# driver that does not exist, timed from the game's own trace; each time a close request at
# the idle main screen. Without a sound device standard error has one line that says so, and
# none of the sound library's own complaints (ALSA asked for a card that is not there).
# usage: no_audio_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"

# A player file with player 1 named "Ann" (no first-run screens), the built-in seats and
# settings (delay factor 15) and no game in progress.
player_file() {
  python3 - "$1" <<'EOF'
import struct, sys
seats = [("Ann", 496, 437, 585, 352, 12, 1), ("Tansy", 155, 437, 119, 352, 14, 2),
         ("Poppy", 155, 23, 119, 92, 9, 2), ("Maplet", 496, 23, 585, 92, 2, 2)]
data = bytearray(792)
for s, (name, *fields) in enumerate(seats):
    r = 198 * s
    data[r] = len(name)
    data[r + 1:r + 1 + len(name)] = name.encode()
    for offset, value in zip((10, 12, 14, 16, 18, 20), fields):
        data[r + offset:r + offset + 2] = struct.pack("<h", value)
    for n in range(6):
        data[r + 65 + 2 * n:r + 67 + 2 * n] = struct.pack("<h", n + 1)
    data[r + 77:r + 79] = struct.pack("<h", 21)
data[88:94] = bytes([1, 1, 15, 50, 50, 50])
open(sys.argv[1], "wb").write(data)
EOF
}

# The time of the first trace line matching PATTERN after time AFTER (empty: none yet).
at() { awk -v after="$2" -v pattern="$1" '$1 > after && $0 ~ pattern { print $1; exit }' trace.txt; }
# Waits for a trace line matching PATTERN after time AFTER; prints its time.
found_at() { FOUND=$(at "$@") && [ -n "$FOUND" ]; }
wait_for() { wait_until found_at "$@" && echo "$FOUND"; }

# run DRIVER N: starts the game with that audio driver, waits for the start-up choice, chooses
# CONTINUE with keypad 7 and closes the window at the main screen. Sets BEEP (the length of
# the choice's 800 Hz beep) and CONTINUE (from the 600 Hz beep of the choice to the main
# screen's first input poll), in ms.
run() {
  local dir="$WORK/$1-$2"
  mkdir -p "$dir" && cd "$dir" || exit 1
  player_file zarvok.usr
  SDL_AUDIODRIVER=$1 ZARVOK_TRACE=trace.txt ZARVOK_SEED=1 start_game
  local on off poll
  on=$(wait_for ' tone 800$' 0) && off=$(wait_for ' tone 0$' "$on") && poll=$(wait_for ' poll$' "$off") ||
    { fail "$1: the start-up choice never waited for input"; return 1; }
  BEEP=$(awk -v a="$on" -v b="$off" 'BEGIN { printf "%.0f", b - a }')
  xdotool key KP_Home
  on=$(wait_for ' tone 600$' "$poll") && off=$(wait_for ' tone 0$' "$on") && poll=$(wait_for ' poll$' "$off") ||
    { fail "$1: CONTINUE did not reach the main screen"; return 1; }
  CONTINUE=$(awk -v a="$on" -v b="$poll" 'BEGIN { printf "%.0f", b - a }')
  kill -TERM "$PID"
  wait_exit || fail "$1: SIGTERM did not end the program"
  [ "$EXIT" = 1 ] || fail "$1: exit code $EXIT, expected 1"
  [ "$(cat stdout.txt)" = "Zarvok V2.0" ] || fail "$1: standard output '$(cat stdout.txt)', expected 'Zarvok V2.0'"
  [ "$(stat -c %s zarvok.usr)" = 792 ] || fail "$1: the player file was not saved whole"
  echo "$1 ($2): beep $BEEP ms, CONTINUE to the main screen $CONTINUE ms"
  NO_DEVICE=$(grep -c 'no sound device found' stderr.txt || true)
}

# Each driver three times, each in a folder of its own: a loaded machine only adds time, so
# the shortest of the three is the game's own pace.
shortest() { tr ' ' '\n' | sort -n | head -1; }
paced() {  # paced DRIVER: BEEP and CONTINUE the shortest of three runs
  local beeps= continues= n
  for n in 1 2 3; do
    run "$1" "$n" || exit 1
    beeps="$beeps $BEEP" continues="$continues $CONTINUE"
  done
  BEEP=$(echo $beeps | shortest) CONTINUE=$(echo $continues | shortest)
}
paced dummy
WITH_BEEP=$BEEP WITH_CONTINUE=$CONTINUE
[ "$NO_DEVICE" = 0 ] || fail "dummy: standard error says no sound device was found"
paced no-such-audio-driver
[ "$NO_DEVICE" = 1 ] || fail "no-such-audio-driver: $NO_DEVICE lines about no sound device, expected one"
# ALSA without its card: one line of ours, none of the library's.
mkdir -p "$WORK/alsa" && cd "$WORK/alsa" || exit 1
player_file zarvok.usr
ALSA_CARD=NoSuchCard SDL_AUDIODRIVER=alsa start_game
wait_until eval 'grep -q "no sound device found" stderr.txt' || fail "ALSA without a card: no line about it"
kill -TERM "$PID"
wait_exit || fail "alsa: SIGTERM did not end the program"
check "ALSA without a card: standard error" "zarvok: no sound device found, the game plays without sound" "$(cat stderr.txt)"
# The beep lasts 2 x 15 + 14 ms, sounding or not; the paced stretch takes as long as with sound.
awk -v b="$BEEP" 'BEGIN { exit !(b >= 38 && b <= 54) }' || fail "silent beep lasted $BEEP ms, expected 44"
awk -v a="$WITH_CONTINUE" -v b="$CONTINUE" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 25 + a / 10) }' ||
  fail "silent CONTINUE took $CONTINUE ms, with sound $WITH_CONTINUE ms"
awk -v a="$WITH_BEEP" -v b="$BEEP" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 6) }' ||
  fail "silent beep lasted $BEEP ms, with sound $WITH_BEEP ms"
[ "$FAILURES" = 0 ] && echo "ok: without an audio device the game starts, keeps its pace and quits"
exit "$([ "$FAILURES" = 0 ] && echo 0 || echo 1)"
