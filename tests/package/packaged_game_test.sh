#!/usr/bin/env bash
# The packaged game, unpacked with dpkg-deb -x and started in an empty folder (run under
# xvfb-run): the first start's welcome and options screen, then OK, CONTINUE and a close
# request at the main screen; the screenshot and the player file land in that folder and
# nowhere else (not in the home folder, not beside the program).
# usage: packaged_game_test.sh PACKAGE.deb
set -u
DEB=$1
source "$(dirname "$0")/../sdl/common.sh"
SDL_TESTS=$(cd "$HERE/../sdl" && pwd)
[ -f "$DEB" ] || { echo "FAIL: no package $DEB (scripts/package.sh builds it)"; exit 1; }
mkdir root home play
dpkg-deb -x "$DEB" root || { echo "FAIL: dpkg-deb -x"; exit 1; }
GAME=$WORK/root/usr/games/zarvok
before_root=$(find "$WORK/root" | sort)

# Ctrl+F5 until the game shows its pointer at X Y (it does so only where it waits for the
# user); LOOK is then "PX PY C1 C2 ..." (shot_check.py) for the points given after X Y.
SHOTS=0
LOOK=
wait_screen() {
  local x=$1 y=$2 shot
  shift 2
  local deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$PID" 2>/dev/null; do
    shot=$(printf 'zarvok%03d.png' "$SHOTS")
    xdotool key ctrl+F5
    for _ in $(seq 40); do [ -s "$shot" ] && break; sleep 0.05; done
    if [ -s "$shot" ]; then
      SHOTS=$((SHOTS + 1))
      sleep 0.05
      LOOK=$(python3 "$SDL_TESTS/shot_check.py" "$shot" "$@" 2>/dev/null)
      [ "$(echo "$LOOK" | cut -d' ' -f1,2)" = "$x $y" ] && return 0
    fi
    sleep 0.1
  done
  return 1
}
press() { xdotool keydown KP_Home; sleep 0.05; xdotool keyup KP_Home; }
give_up() { fail "$*"; echo "stderr: $(tr '\n' '|' <stderr.txt)"; exit 1; }

cd play || exit 1
HOME=$WORK/home SDL_AUDIODRIVER=dummy "$GAME" >stdout.txt 2>stderr.txt &
PID=$!
WID=$(timeout 20 xdotool search --sync --name '^Zarvok$' | head -1)
[ -n "$WID" ] || give_up "the packaged game opened no window"
xdotool windowfocus --sync "$WID"

# No player file: the welcome window (fill 7) beside the options screen's instructions (11)
# and panel (3), the pointer above OK.
WELCOME=24,60 LEFT_TEXT=155,185 OPTIONS_PANEL=305,140 RIGHT_TEXT=585,185
wait_screen 415 365 $WELCOME $LEFT_TEXT $OPTIONS_PANEL $RIGHT_TEXT || give_up "no first-start screen"
check "first start: welcome, instructions, options panel" "7 11 3 11" "$(echo "$LOOK" | cut -d' ' -f3-)"
keypad_to "415 365" 415 405
press
wait_screen 563 290 || give_up "OK of the options screen did not reach the start-up choice"
press
wait_screen 82 334 || give_up "CONTINUE did not reach the main screen"
kill -TERM "$PID"
wait "$PID"
check "exit code after the close request" 1 "$?"
PID=
check "the quit message" "Zarvok V2.0" "$(tail -n 1 stdout.txt)"

# The files of the run: the screenshots and the player file, here and only here.
check "the player file in the folder the game started in" 792 "$(stat -c %s zarvok.usr 2>/dev/null)"
check "the files in that folder" "stderr.txt stdout.txt zarvok.usr $(printf 'zarvok%03d.png ' $(seq 0 $((SHOTS - 1))))" \
  "$(ls | tr '\n' ' ')"
check "nothing written to the home folder" "" "$(find "$WORK/home" -mindepth 1)"
check "nothing written beside the program" "$before_root" "$(find "$WORK/root" | sort)"

[ "$FAILURES" = 0 ] && echo "packaged game: all checks passed"
exit $((FAILURES > 0))
