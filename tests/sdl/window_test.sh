#!/usr/bin/env bash
# Drives the real game in an X server (run under xvfb-run, screen 1280x1024): the window,
# screenshots, the keypad and mouse pointer, the platform keys, the first screens passed with
# the keypad, and a close request at the idle main screen.
# usage: window_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"
pixels() { python3 "$HERE/png_pixels.py" "$@"; }

# Ctrl+F5; SHOT is the name of the screenshot it wrote (the next free number).
SHOTS=0
SHOT=
shot() {
  SHOT=$(printf 'zarvok%03d.png' "$SHOTS")
  SHOTS=$((SHOTS + 1))
  xdotool key ctrl+F5
  for _ in $(seq 50); do
    [ -s "$SHOT" ] && sleep 0.1 && return
    sleep 0.1
  done
  fail "no $SHOT after Ctrl+F5"
}
# The pointer's hot spot in a screenshot, when exactly one arrow shows.
pointer() {
  local found
  found=$(pixels "$1" pointer 2>/dev/null)
  [ "$(printf '%s\n' "$found" | grep -c .)" = 1 ] && echo "$found" || echo "none"
}
geometry() { xdotool getwindowgeometry "$WID" | awk '/Geometry/ {print $2}'; }
moved() {  # moved FROM TO -> "dx dy"
  [ "$1" = none ] || [ "$2" = none ] && { echo "?"; return; }
  echo "$1 $2" | awk '{print $3 - $1, $4 - $2}'
}

# The display libraries (D-Bus, GL drivers) leave allocations behind at exit; a sanitizer
# build of the game is checked for leaks by the unit tests, not here.
SDL_AUDIODRIVER=dummy "$ZARVOK" >stdout.txt 2>stderr.txt &
PID=$!
WID=$(timeout 20 xdotool search --sync --name '^Zarvok$' | head -1)
if [ -z "$WID" ]; then
  echo "FAIL: no window"
  cat stderr.txt
  exit 1
fi
sleep 1
xdotool windowfocus --sync "$WID"

# The window: 640 x 480 at the largest integer scale that fits the screen.
check "window size at scale 2" 1280x960 "$(geometry)"

# A screenshot: 640 x 480, 8-bit indexed, the VGA palette.
shot
check "screenshot format" "640 480 8 3 16 vga" "$(pixels "$SHOT" info 2>&1)"
START=$(pointer "$SHOT")
[ "$START" = none ] && fail "no pointer arrow in the first screenshot"

# Keypad 6 twice and keypad 2: 12 pixels right per stroke, 8 down; with NumLock off, the
# keypad keys still reach the game as pointer keys.
xdotool key KP_Right KP_Right KP_Down
shot
AFTER_KEYPAD=$(pointer "$SHOT")
check "keypad moves the pointer" "24 8" "$(moved "$START" "$AFTER_KEYPAD")"

# The grey cursor keys (after an E0h prefix) act as the keypad ones.
xdotool key Left
shot
AFTER_GREY=$(pointer "$SHOT")
check "grey Left moves the pointer back" "-12 0" "$(moved "$AFTER_KEYPAD" "$AFTER_GREY")"

# With NumLock on the keypad keys are pointer keys all the same.
xdotool key Num_Lock
xdotool key KP_6
shot
AFTER_NUMLOCK=$(pointer "$SHOT")
xdotool key Num_Lock
check "keypad 6 with NumLock on" "12 0" "$(moved "$AFTER_GREY" "$AFTER_NUMLOCK")"

# A key held down repeats like a PC keyboard's typematic repeat.
xdotool keydown KP_Left
sleep 1.5
xdotool keyup KP_Left
shot
AFTER_REPEAT=$(pointer "$SHOT")
read -r DX DY <<<"$(moved "$AFTER_NUMLOCK" "$AFTER_REPEAT")"
if [ "${DX:-0}" -lt -12 ] 2>/dev/null && [ "$DY" = 0 ]; then echo "ok: a held key repeats ($DX)"
else fail "keypad 4 held for 1.5 s moved the pointer by '$DX $DY'"; fi
AFTER_GREY=$AFTER_REPEAT

# The mouse moves the pointer only once captured; the capturing click is over the black
# desktop, and relative motion then reaches the driver.
xdotool mousemove_relative -- 30 30
shot
NOT_CAPTURED=$(pointer "$SHOT")
check "motion before the capture does not move the pointer" "0 0" "$(moved "$AFTER_GREY" "$NOT_CAPTURED")"
xdotool mousemove --window "$WID" 40 920 click 1
sleep 0.3
xdotool mousemove_relative -- 60 0
sleep 0.2
shot
AFTER_RIGHT=$(pointer "$SHOT")
read -r DX DY <<<"$(moved "$NOT_CAPTURED" "$AFTER_RIGHT")"
if [ "${DX:-0}" -gt 0 ] 2>/dev/null && [ "$DY" = 0 ]; then echo "ok: mouse moves the pointer right ($DX)"
else fail "mouse motion to the right moved the pointer by '$DX $DY'"; fi
xdotool mousemove_relative -- 0 40
sleep 0.2
shot
AFTER_DOWN=$(pointer "$SHOT")
read -r DX DY <<<"$(moved "$AFTER_RIGHT" "$AFTER_DOWN")"
if [ "$DX" = 0 ] && [ "${DY:-0}" -gt 0 ] 2>/dev/null; then echo "ok: mouse moves the pointer down ($DY)"
else fail "mouse motion downwards moved the pointer by '$DX $DY'"; fi

# Ctrl+F10 lets the mouse go: motion no longer moves the pointer.
xdotool key ctrl+F10
sleep 0.2
xdotool mousemove_relative -- 50 50
sleep 0.2
shot
RELEASED=$(pointer "$SHOT")
check "Ctrl+F10 releases the mouse" "0 0" "$(moved "$AFTER_DOWN" "$RELEASED")"

# F11 and Alt+Enter toggle full screen, where the mouse is always captured: motion moves
# the pointer without a click. (Without a window manager the X server keeps the window's
# size, so the size is shown, not checked.)
for KEYS in F11 alt+Return; do
  xdotool key "$KEYS"
  sleep 0.5
  echo "window in full screen: $(geometry)"
  shot
  BEFORE=$(pointer "$SHOT")
  xdotool mousemove_relative -- 40 0
  sleep 0.2
  shot
  read -r DX DY <<<"$(moved "$BEFORE" "$(pointer "$SHOT")")"
  if [ "${DX:-0}" -gt 0 ] 2>/dev/null && [ "$DY" = 0 ]; then echo "ok: $KEYS: full screen captures the mouse"
  else fail "$KEYS: motion in full screen moved the pointer by '$DX $DY'"; fi
  xdotool key "$KEYS"
  sleep 0.5
  check "$KEYS again: back to the window" 1280x960 "$(geometry)"
  xdotool key ctrl+F10
  sleep 0.2
done
check "one screenshot per Ctrl+F5" "$SHOTS" "$(ls zarvok*.png | wc -l)"

# Keypad strokes that bring the pointer from "X Y" to TX TY and click there (keypad 7).
click_at() {
  keypad_to "$@"
  xdotool key KP_Home
}

# The first run's options screen closes with its OK button, the start-up choice goes on
# with CONTINUE; at the idle main screen a close request quits as the quit button does.
shot
click_at "$(pointer "$SHOT")" 417 407  # OK, (401,392)-(433,423)
sleep 2
shot
click_at "$(pointer "$SHOT")" 478 286  # CONTINUE, (388,279)-(568,293)
sleep 2
shot
MAIN_SCREEN=$(pointer "$SHOT")
check "the pointer waits on the die button at the main screen" "82 334" "$MAIN_SCREEN"

kill -TERM "$PID"
for _ in $(seq 50); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$PID" 2>/dev/null; then
  fail "SIGTERM did not end the program"
  kill -KILL "$PID"
fi
wait "$PID"
check "exit code after SIGTERM" 1 "$?"
check "the quit message" "Zarvok V2.0" "$(tail -1 stdout.txt)"
check "the player file is saved" 792 "$(stat -c %s zarvok.usr 2>/dev/null)"

echo "stdout: $(tr '\n' '|' <stdout.txt)"
if [ "$FAILURES" -ne 0 ]; then
  echo "$FAILURES check(s) failed"
  exit 1
fi
echo "all checks passed"
