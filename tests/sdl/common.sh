# Shared by the window tests: a private work folder (the current directory from here on),
# the game's process killed at the end, no leak report for the X and GL libraries, and the
# check helpers. Source it first; PID is the game's process once started.
HERE=$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)
WORK=$(mktemp -d)
PID=
trap 'kill -KILL "$PID" 2>/dev/null; rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

FAILURES=0
fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: expected '$2', got '$3'"; fi
}

# Keypad strokes that bring the pointer from "X Y" to TX TY: 12 pixels across and 8 up or
# down a stroke, with Shift 2 and 1.
keypad_to() {
  local x y
  read -r x y <<<"$1"
  local dx=$(($2 - x)) dy=$(($3 - y)) keys=()
  while [ "$dx" -ge 12 ]; do keys+=(KP_Right); dx=$((dx - 12)); done
  while [ "$dx" -le -12 ]; do keys+=(KP_Left); dx=$((dx + 12)); done
  while [ "$dx" -ge 2 ]; do keys+=(shift+KP_Right); dx=$((dx - 2)); done
  while [ "$dx" -le -2 ]; do keys+=(shift+KP_Left); dx=$((dx + 2)); done
  while [ "$dy" -ge 8 ]; do keys+=(KP_Down); dy=$((dy - 8)); done
  while [ "$dy" -le -8 ]; do keys+=(KP_Up); dy=$((dy + 8)); done
  while [ "$dy" -ge 1 ]; do keys+=(shift+KP_Down); dy=$((dy - 1)); done
  while [ "$dy" -le -1 ]; do keys+=(shift+KP_Up); dy=$((dy + 1)); done
  if [ "${#keys[@]}" -gt 0 ]; then xdotool key --delay 20 "${keys[@]}"; fi
}
