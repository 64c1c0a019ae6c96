#!/usr/bin/env bash
# ZARVOK_RECORD: the real game's input in an X server (run under xvfb-run, screen 1280x1024)
# recorded as a script; zarvok-script plays the recording from the same files to the same
# saved file and the same end.
# usage: record_test.sh ZARVOK_BINARY ZARVOK_SCRIPT_BINARY
set -u
ZARVOK=$1
RUNNER=$2
source "$(dirname "$0")/common.sh"
press() {
  xdotool keydown KP_Home
  sleep 0.05
  xdotool keyup KP_Home
}

python3 "$HERE/player_file.py" zarvok.usr --types 1,2,2,2 --delay 1 --drag-race 1
mkdir start && cp zarvok.usr start/
ZARVOK_RECORD=recording.script ZARVOK_SEED=7 start_game

CREDITS_PANEL=200,200 UPPER_PANEL=310,60 RESET=176,283 CONTINUE=392,283
wait_pointer 563 290 $CREDITS_PANEL $UPPER_PANEL $RESET $CONTINUE ||
  give_up "no start-up choice with the pointer on CONTINUE"
keypad_to "563 290" 478 286
press
wait_pointer 82 334 || give_up "no main screen after CONTINUE"

# A few strokes: the die starts the game and rolls; every other stroke answers where the game
# put the pointer (a race's OK, a car to move); then the game rests on the die again.
STROKES=0
BEFORE=
answered() { look && ! cmp -s "$BEFORE" "$SHOT"; }
DEADLINE=$((SECONDS + 4 * WAIT_LIMIT))
while [ "$SECONDS" -lt "$DEADLINE" ]; do
  look
  BEFORE=$SHOT
  case "$(pointer_of)" in
    "82 334") [ "$STROKES" -ge 4 ] && break ;;
    "none none") continue ;;
  esac
  STROKES=$((STROKES + 1))
  press
  WAIT_LIMIT=10 wait_until answered
done
check "the game rests on the die after $STROKES strokes" "82 334" "$(pointer_of)"

# The close request at the main screen is the confirmed quit.
kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the game"
check "the quit message" "Zarvok V2.0" "$(tail -1 stdout.txt)"
check "the recording names the seed" "# seed 7" "$(head -1 recording.script)"
check "the recording ends with the close" "close" "$(tail -1 recording.script)"
grep -q '^scancode 71$' recording.script && echo "ok: keypad 7 recorded by its scan code" ||
  fail "no keypad 7 in the recording"

mkdir replay && cp start/zarvok.usr replay/
(cd replay && "$RUNNER" --seed "$(head -1 ../recording.script | cut -d" " -f3)" ../recording.script >stdout.txt 2>stderr.txt)
check "the replay's exit code" 1 "$?"
check "the replay's end" "Zarvok V2.0" "$(tail -1 replay/stdout.txt)"
if cmp -s zarvok.usr replay/zarvok.usr; then echo "ok: the replay saved the same player file"
else fail "the replay's player file differs from the game's"; fi
if [ -e zarvok.hgh ] || [ -e replay/zarvok.hgh ]; then
  cmp -s zarvok.hgh replay/zarvok.hgh && echo "ok: the same high scores" || fail "the high scores differ"
fi
finish
