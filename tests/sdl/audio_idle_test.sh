#!/usr/bin/env bash
# The audio device is let go while the game waits without a sound, and is back in time for
# the next one (run under xvfb-run, SDL's dummy audio driver): at the start-up choice the
# device and its thread go after a few seconds; keypad 7 on CONTINUE opens it again before
# the answering beep, which keeps its length; at the main screen it goes again.
# usage: audio_idle_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"

# The line number of the first trace line matching PATTERN after line AFTER (none: false).
line_of() { awk -v after="$2" -v pattern="$1" 'NR > after && $0 ~ pattern { print NR; found = 1; exit } END { exit !found }' trace.txt; }
time_at() { sed -n "$1p" trace.txt | cut -d' ' -f1; }
audio_threads() { cat /proc/"$PID"/task/*/comm 2>/dev/null | grep -c '^SDLAudio'; }
# wait_line PATTERN AFTER: waits for such a line; LINE is its number.
found_line() { LINE=$(line_of "$@"); }
wait_line() { wait_until found_line "$@"; }

python3 "$HERE/player_file.py" zarvok.usr
ZARVOK_TRACE=trace.txt start_game
wait_pointer 563 290 || give_up "no start-up choice with the pointer on CONTINUE"
wait_line ' audio open ' 0 || give_up "the audio device never opened"
check "an audio thread while sounds play" 1 "$(audio_threads)"

# Idle at the start-up choice: the device goes.
wait_line ' audio close$' 0 || give_up "the audio device was not let go at the start-up choice"
CLOSED=$LINE
check "no audio thread at the idle start-up choice" 0 "$(audio_threads)"

# CONTINUE: the key opens the device again, then the game's beep sounds for its full length.
xdotool key KP_Home
wait_line ' tone 600$' "$CLOSED" || give_up "no beep after CONTINUE"
BEEP=$LINE
if OPENED=$(line_of ' audio open ' "$CLOSED") && [ "$OPENED" -lt "$BEEP" ]; then
  echo "ok: the device opened again before the beep ($(sed -n "${OPENED}p" trace.txt | awk '{print $4}') ms to open)"
else fail "the device did not open again before the beep"; fi
wait_line ' tone 0$' "$BEEP" || give_up "the beep never ended"
LENGTH=$(awk -v a="$(time_at "$BEEP")" -v b="$(time_at "$LINE")" 'BEGIN { printf "%.0f", b - a }')
# 2 x 15 + 14 ms; a busy machine may stretch one pause, never shorten it.
awk -v l="$LENGTH" 'BEGIN { exit !(l >= 38 && l <= 94) }' && echo "ok: the beep lasted $LENGTH ms" ||
  fail "the beep lasted $LENGTH ms, expected 44"

# Idle at the main screen: the device goes again.
wait_pointer 82 334 || give_up "no main screen after CONTINUE"
wait_line ' audio close$' "$BEEP" || fail "the audio device was not let go at the main screen"
check "no audio thread at the idle main screen" 0 "$(audio_threads)"

kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the program"
check "exit code after SIGTERM" 1 "$EXIT"
finish
