#!/usr/bin/env bash
# The window and the picture on the X display (run under xvfb-run, screen 1280x980, where the
# window opens at scale 1 and full screen takes scale 2), without a window manager or with
# one (openbox): the window never gets smaller than one whole screen, a window between two whole
# scales shows the largest 4:3 picture, and full screen (F11,
# Alt+Enter) covers the display with the picture scaled and letterboxed, then goes back to
# the window as it was.
# usage: display_test.sh ZARVOK_BINARY [--window-manager]
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"

# The points of the screenshot in the window: "MATCHED OF BARS" (window_pixels.py).
SHOWN=
picture_at() {  # picture_at X Y SCALE [bars]: the whole picture there (and black around it)
  look || return 1
  xwd -id "$WID" -silent >window.xwd || return 1
  SHOWN=$(python3 "$HERE/window_pixels.py" window.xwd "$SHOT" "$1" "$2" "$3")
  read -r matched of bars <<<"$SHOWN"
  [ "$matched" = "$of" ] && { [ "${4:-}" != bars ] || [ "$bars" = yes ]; }
}
# sharp_picture_at X Y W H: the picture scaled to W x H there, crisp (scaled_picture.py).
sharp_picture_at() {
  look || return 1
  xwd -id "$WID" -silent >window.xwd || return 1
  SHOWN=$(python3 "$HERE/scaled_picture.py" window.xwd "$SHOT" "$@" 2>&1 | tr '\n' ' ')
  read -r bad _ _ black _ <<<"$SHOWN"
  [ "$bad" = 0 ] && [ "$black" = yes ]
}
# Where the window's inside lies on the display and its size: "X Y WxH".
place() {
  xwininfo -id "$WID" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w "x" h}'
}
size_is() { [ "$(place | cut -d' ' -f3)" = "$1" ]; }
size_is_not() { ! size_is "$1"; }
minimum_size() { xprop -id "$WID" WM_NORMAL_HINTS | sed -n 's/.*minimum size: *//p'; }

MODE="without a window manager"
if [ "${2:-}" = --window-manager ]; then
  MODE="with a window manager"
  trap 'kill -KILL "$PID" "$WM_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
  # The window manager is running once it names its check window on the root; one that
  # ended on its way up is started again.
  wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    if ! kill -0 "$WM_PID" 2>/dev/null; then
      echo "openbox: $(tr '\n' '|' <openbox.txt)"
      openbox --sm-disable >openbox.txt 2>&1 &
      WM_PID=$!
    fi
    return 1
  }
  openbox --sm-disable >openbox.txt 2>&1 &
  WM_PID=$!
  wait_until wm_running || give_up "openbox did not start: $(tr '\n' '|' <openbox.txt)"
fi
echo "$MODE"

python3 "$HERE/player_file.py" zarvok.usr
start_game
wait_pointer 563 290 || give_up "no start-up choice with the pointer on CONTINUE"
check "the window at scale 1" 640x480 "$(place | cut -d' ' -f3)"
check "the window's minimum size" "640 by 480" "$(minimum_size)"
wait_until picture_at 0 0 1
check "the picture fills the window" "3072 3072" "$(echo "$SHOWN" | cut -d' ' -f1-2)"

# A window manager keeps the window from shrinking below one screen: first larger, then an
# attempt at 400 x 300.
if [ -n "${WM_PID:-}" ]; then
  xdotool windowsize "$WID" 900 700
  wait_until size_is 900x700 || fail "the window did not grow to 900x700 ($(place))"
  wait_until sharp_picture_at 0 12 900 675 ||
    fail "at 900x700 the picture is not the largest 4:3 one, crisp ($SHOWN)"
  xdotool windowsize "$WID" 400 300
  wait_until size_is_not 900x700
  check "an attempt at 400x300 stops at one screen" 640x480 "$(place | cut -d' ' -f3)"
  xdotool windowsize "$WID" 640 480
  wait_until size_is 640x480
fi

# Full screen and back, twice each way: the whole display at scale 2 with black bars above
# and below, then the window where it was, at scale 1, with its minimum size.
WINDOW=$(place)
for KEYS in F11 alt+Return F11 alt+Return; do
  xdotool key "$KEYS"
  if wait_until eval '[ "$(place)" = "0 0 1280x980" ] && picture_at 0 10 2 bars'; then
    echo "ok: $KEYS: full screen, scale 2, letterboxed"
  else fail "$KEYS: full screen shows the picture wrong ($SHOWN; window $(place))"; fi
  xdotool key "$KEYS"
  wait_until eval '[ "$(place)" = "$WINDOW" ]'
  check "$KEYS again: the window as it was" "$WINDOW" "$(place)"
  if wait_until picture_at 0 0 1; then echo "ok: $KEYS again: the picture fills the window"
  else fail "$KEYS again: the window shows the picture wrong ($SHOWN)"; fi
  check "$KEYS again: the minimum size" "640 by 480" "$(minimum_size)"
done

kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the program"
check "exit code after SIGTERM" 1 "$EXIT"
[ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
finish
