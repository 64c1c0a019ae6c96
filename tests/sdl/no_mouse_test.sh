#!/usr/bin/env bash
# With /NOMOUSE the mouse does nothing in the game and the desktop keeps its pointer (run
# under xvfb-run, screen 1280x1024, where the window lies at 0,32 to 1279,991): a click
# into the window does not capture the pointer, which can still leave the window, and in
# full screen and back it stays free; the keypad plays.
# usage: no_mouse_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"
free_above_window() {  # the desktop pointer can go above the window
  xdotool mousemove 600 5
  [ "$(xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')" = "600 5" ]
}

python3 "$HERE/player_file.py" zarvok.usr
start_game /NOMOUSE
wait_pointer 563 290 || give_up "no start-up choice with the pointer on CONTINUE"
for STEP in "click into the window" "full screen and back"; do
  if [ "$STEP" = "click into the window" ]; then
    xdotool mousemove --window "$WID" 100 100 click 1
  else
    xdotool key F11
    wait_until eval '[ "$(xdotool getwindowgeometry "$WID" | awk "/Geometry/ {print \$2}")" = 1280x1024 ]'
    xdotool key F11
  fi
  # A screenshot shows that the game has taken the events (they reach it in order).
  look
  check "$STEP: the game's pointer stays on CONTINUE" "563 290" "$(pointer_of)"
  if wait_until free_above_window; then echo "ok: $STEP: the desktop pointer stays free"
  else fail "$STEP: the desktop pointer is held at $(xdotool getmouselocation)"; fi
done

# The keypad still plays: CONTINUE.
xdotool key KP_Home
wait_pointer 82 334 || fail "keypad 7 on CONTINUE did not reach the main screen"
kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the program"
check "exit code after SIGTERM" 1 "$EXIT"
finish
