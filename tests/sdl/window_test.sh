#!/usr/bin/env bash
# Drives the real game in an X server (run under xvfb-run, screen 1280x1024): the window,
# screenshots, the keypad and mouse pointer, the platform keys, the first screens passed with
# the keypad, and a close request at the idle main screen.
# usage: window_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"
pixels() { python3 "$HERE/png_pixels.py" "$@"; }

geometry() { xdotool getwindowgeometry "$WID" | awk '/Geometry/ {print $2}'; }
geometry_is() { [ "$(geometry)" = "$1" ]; }
moved() {  # moved FROM TO -> "dx dy"
  [ "$1" = none ] || [ "$2" = none ] && { echo "?"; return; }
  echo "$1 $2" | awk '{print $3 - $1, $4 - $2}'
}
shown() { look && [ "$(pointer_of)" != "none none" ]; }
# pointer_moves FROM DX DY "TEST": relative mouse motion by DX, DY until the game's pointer
# has left FROM in that direction (the capture may take a moment); MOVED is then its move.
pointer_moves() {
  local from=$1 dx=$2 dy=$3
  xdotool mousemove_relative -- "$dx" "$dy"
  look || return 1
  read -r MX MY <<<"$(moved "$from" "$(pointer_of)")"
  MOVED="$MX $MY"
  [ "$MX" != "?" ] && [ $((MX * dx)) -gt 0 -o $((MY * dy)) -gt 0 ] 2>/dev/null
}
direction() {  # direction "DX DY" -> right, left, down, up, none or mixed
  read -r MX MY <<<"$1"
  if [ "$MY" = 0 ] && [ "$MX" -gt 0 ] 2>/dev/null; then echo right
  elif [ "$MY" = 0 ] && [ "$MX" -lt 0 ] 2>/dev/null; then echo left
  elif [ "$MX" = 0 ] && [ "$MY" -gt 0 ] 2>/dev/null; then echo down
  else echo "mixed ($1)"; fi
}

# The display libraries (D-Bus, GL drivers) leave allocations behind at exit; a sanitizer
# build of the game is checked for leaks by the unit tests, not here.
start_game

# The window: 640 x 480 at the largest integer scale that fits the screen.
check "window size at scale 2" 1280x960 "$(geometry)"

# The first screen, once it waits with the pointer shown; a screenshot: 640 x 480, 8-bit
# indexed, the VGA palette.
wait_until shown || give_up "the pointer never showed"
check "screenshot format" "640 480 8 3 16 vga" "$(pixels "$SHOT" info 2>&1)"
START=$(pointer_of)

# Keypad 6 twice and keypad 2: 12 pixels right per stroke, 8 down; with NumLock off, the
# keypad keys still reach the game as pointer keys. Every event reaches the game in order,
# so the screenshot after them shows their effect.
xdotool key KP_Right KP_Right KP_Down
look
AFTER_KEYPAD=$(pointer_of)
check "keypad moves the pointer" "24 8" "$(moved "$START" "$AFTER_KEYPAD")"

# The grey cursor keys (after an E0h prefix) act as the keypad ones.
xdotool key Left
look
AFTER_GREY=$(pointer_of)
check "grey Left moves the pointer back" "-12 0" "$(moved "$AFTER_KEYPAD" "$AFTER_GREY")"

# With NumLock on the keypad keys are pointer keys all the same.
xdotool key Num_Lock
xdotool key KP_6
look
AFTER_NUMLOCK=$(pointer_of)
xdotool key Num_Lock
check "keypad 6 with NumLock on" "12 0" "$(moved "$AFTER_GREY" "$AFTER_NUMLOCK")"

# A key held down repeats like a PC keyboard's typematic repeat.
xdotool keydown KP_Left
sleep 1.5
xdotool keyup KP_Left
look
AFTER_REPEAT=$(pointer_of)
read -r DX DY <<<"$(moved "$AFTER_NUMLOCK" "$AFTER_REPEAT")"
if [ "${DX:-0}" -lt -12 ] 2>/dev/null && [ "$DY" = 0 ]; then echo "ok: a held key repeats ($DX)"
else fail "keypad 4 held for 1.5 s moved the pointer by '$DX $DY'"; fi

# The mouse moves the pointer only once captured; the capturing click is over the black
# desktop, and relative motion then reaches the driver.
xdotool mousemove_relative -- 30 30
look
NOT_CAPTURED=$(pointer_of)
check "motion before the capture does not move the pointer" "0 0" "$(moved "$AFTER_REPEAT" "$NOT_CAPTURED")"
xdotool mousemove --window "$WID" 40 920 click 1
wait_until pointer_moves "$NOT_CAPTURED" 60 0
check "mouse motion to the right" right "$(direction "$MOVED")"
AFTER_RIGHT=$(pointer_of)
wait_until pointer_moves "$AFTER_RIGHT" 0 40
check "mouse motion downwards" down "$(direction "$MOVED")"
AFTER_DOWN=$(pointer_of)

# Ctrl+F10 lets the mouse go: motion no longer moves the pointer.
xdotool key ctrl+F10
xdotool mousemove_relative -- 50 50
look
RELEASED=$(pointer_of)
check "Ctrl+F10 releases the mouse" "0 0" "$(moved "$AFTER_DOWN" "$RELEASED")"

# F11 and Alt+Enter toggle full screen, where the mouse is always captured: motion moves
# the pointer without a click. (Without a window manager the window then covers the
# display: the full-screen tests check the picture.)
for KEYS in F11 alt+Return; do
  xdotool key "$KEYS"
  wait_until geometry_is 1280x1024 || fail "$KEYS: the window does not cover the display ($(geometry))"
  look
  wait_until pointer_moves "$(pointer_of)" 40 0
  check "$KEYS: full screen captures the mouse" right "$(direction "$MOVED")"
  xdotool key "$KEYS"
  wait_until geometry_is 1280x960
  check "$KEYS again: back to the window" 1280x960 "$(geometry)"
  xdotool key ctrl+F10
done
check "one screenshot per Ctrl+F5" "$SHOTS" "$(ls zarvok*.png | wc -l)"

# Keypad strokes that bring the pointer from "X Y" to TX TY and click there (keypad 7).
click_at() {
  keypad_to "$@"
  xdotool key KP_Home
}

# The first run's options screen closes with its OK button, the start-up choice goes on
# with CONTINUE (the pointer waits on it); at the idle main screen a close request quits
# as the quit button does.
look
click_at "$(pointer_of)" 417 407  # OK, (401,392)-(433,423)
wait_pointer 563 290 || give_up "no start-up choice after OK"
click_at "563 290" 478 286  # CONTINUE, (388,279)-(568,293)
wait_pointer 82 334
check "the pointer waits on the die button at the main screen" "82 334" "$(pointer_of)"

kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the program"
check "exit code after SIGTERM" 1 "$EXIT"
check "the quit message" "Zarvok V2.0" "$(tail -1 stdout.txt)"
check "the player file is saved" 792 "$(stat -c %s zarvok.usr 2>/dev/null)"

echo "stdout: $(tr '\n' '|' <stdout.txt)"
finish
