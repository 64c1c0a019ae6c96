#!/usr/bin/env bash
# The picture's scaling on the X display (run under xvfb-run, screen 1280x1024, no window
# manager): by default the largest 4:3 picture that fits the window, its game pixels crisp
# blocks; Ctrl+F9 switches to the largest whole-number scale and back, and the choice is kept
# in the settings file for the next start; --sharp-scale and --whole-scale choose for one run.
# usage: scaling_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"
export XDG_CONFIG_HOME="$WORK/config"
SETTINGS="$XDG_CONFIG_HOME/zarvok/settings"

place() {  # where the window's inside lies on the display: "X Y W H"
  xwininfo -id "$WID" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
size_is() { [ "$(place | cut -d' ' -f3-4)" = "$1" ]; }
# picture_is X Y W H: the picture lies there in the window, crisp, black around it.
SHOWN=
picture_is() {
  look || return 1
  xwd -root -silent >root.xwd || return 1
  local wx wy
  read -r wx wy _ <<<"$(place)"
  SHOWN=$(python3 "$HERE/scaled_picture.py" root.xwd "$SHOT" $((wx + $1)) $((wy + $2)) "$3" "$4" 2>&1 | tr '\n' ' ')
  read -r bad exact _ black _ <<<"$SHOWN"
  [ "$bad" = 0 ] && [ "$black" = yes ] && [ "$exact" -gt 0 ]
}
expect_picture() {  # expect_picture WHAT X Y W H
  local what=$1
  shift
  if wait_until picture_is "$@"; then echo "ok: $what"; else fail "$what: $* expected ($SHOWN)"; fi
}
start_at_choice() {
  start_game "$@"
  wait_pointer 563 290 || give_up "no start-up choice"
}

python3 "$HERE/player_file.py" zarvok.usr
start_at_choice
check "the window at scale 2" "1280 960" "$(place | cut -d' ' -f3-4)"
expect_picture "scale 2 fills the window" 0 0 1280 960
# Between two whole scales the picture is the largest 4:3 one: 933 x 700 in 1000 x 700.
xdotool windowsize "$WID" 1000 700
wait_until size_is "1000 700" || give_up "the window did not take 1000 x 700 ($(place))"
expect_picture "1000 x 700: the largest 4:3 picture, crisp" 33 0 933 700
xdotool windowsize "$WID" 900 800
wait_until size_is "900 800" || give_up "the window did not take 900 x 800 ($(place))"
expect_picture "900 x 800: the largest 4:3 picture, crisp" 0 62 900 675

# Ctrl+F9: whole-number scales (scale 1, centred), kept; again: the sharp fill.
xdotool key ctrl+F9
expect_picture "Ctrl+F9: scale 1, centred" 130 160 640 480
check "the choice is kept" "scaling=whole" "$(cat "$SETTINGS" 2>/dev/null)"
xdotool key ctrl+F9
expect_picture "Ctrl+F9 again: the sharp fill" 0 62 900 675
check "the choice is kept again" "scaling=sharp" "$(cat "$SETTINGS" 2>/dev/null)"
xdotool key ctrl+F9
kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the program"

# The next start takes the kept choice; a switch chooses for one run and keeps nothing.
start_at_choice
xdotool windowsize "$WID" 1000 700
wait_until size_is "1000 700" || give_up "the window did not take 1000 x 700 ($(place))"
expect_picture "the next start: whole-number scales" 180 110 640 480
kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the program"
start_at_choice --sharp-scale
xdotool windowsize "$WID" 1000 700
wait_until size_is "1000 700" || give_up "the window did not take 1000 x 700 ($(place))"
expect_picture "--sharp-scale: the sharp fill" 33 0 933 700
check "the switch keeps nothing" "scaling=whole" "$(cat "$SETTINGS" 2>/dev/null)"
check "the switch is not a game parameter (the game plays with the mouse)" "" "$(grep -i nomouse stdout.txt)"
kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the program"
finish
