# Shared by the window tests: a private work folder (the current directory from here on, and
# the settings folder),
# the game's process killed at the end, no leak report for the X and GL libraries, and the
# helpers that start the game, look at its screen and wait for what a step needs. Source it
# first, with ZARVOK set; PID is the game's process and WID its window once started.
HERE=$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)
WORK=$(mktemp -d)
PID=
WID=
trap 'kill -KILL "$PID" 2>/dev/null; rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# The game's own settings (the scaling choice) from the work folder, not the user's.
export XDG_CONFIG_HOME="$WORK/config"
# The longest wait for one step: far beyond what a loaded machine takes, so that a test
# waits for what it needs and fails only when it never comes.
WAIT_LIMIT=${WAIT_LIMIT:-60}

FAILURES=0
fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: expected '$2', got '$3'"; fi
}
give_up() {
  fail "$*"
  echo "stderr: $(tr '\n' '|' <stderr.txt 2>/dev/null)"
  echo "$FAILURES check(s) failed"
  exit 1
}
finish() {  # the end of a test script: the summary and its exit code
  if [ "$FAILURES" -ne 0 ]; then
    echo "$FAILURES check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}

# wait_until COMMAND...: runs it every 0.1 s until it succeeds (true) or WAIT_LIMIT seconds
# pass or the game has ended (false).
wait_until() {
  local deadline=$((SECONDS + WAIT_LIMIT))
  while ! "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    [ -z "$PID" ] || kill -0 "$PID" 2>/dev/null || { "$@"; return; }
    sleep 0.1
  done
}

focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WID" ]; }
# start_game [PARAMETER...]: the game (SDL's dummy audio driver unless SDL_AUDIODRIVER says
# otherwise), its window found, shown and focused; WID is the window.
start_game() {
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$ZARVOK" "$@" >stdout.txt 2>stderr.txt &
  PID=$!
  WID=$(timeout "$WAIT_LIMIT" xdotool search --sync --onlyvisible --name '^Zarvok$' | head -1)
  [ -n "$WID" ] || give_up "no window"
  wait_until eval 'xdotool windowfocus "$WID" 2>/dev/null; focused' || give_up "the window never got the focus"
}
# The game's end after a request or a quit: EXIT is its exit code (empty: it did not end).
wait_exit() {
  EXIT=
  wait_until eval '! kill -0 "$PID" 2>/dev/null' || { kill -KILL "$PID"; wait "$PID" 2>/dev/null; return 1; }
  wait "$PID"
  EXIT=$?
  PID=
}

# look [X,Y...]: Ctrl+F5, then one look at the screenshot it wrote (the next free number):
# SHOT is its name, LOOK "PX PY C1 C2 ..." (shot_check.py), the pointer's hot spot ("none
# none" while it is hidden) and the colours at the points given.
SHOTS=0
SHOT=
LOOK=
read_shot() { [ -s "$SHOT" ] && LOOK=$(python3 "$HERE/shot_check.py" "$SHOT" "$@" 2>/dev/null); }
look() {
  SHOT=$(printf 'zarvok%03d.png' "$SHOTS")
  SHOTS=$((SHOTS + 1))
  LOOK="none none"
  xdotool key ctrl+F5
  wait_until read_shot "$@" && return 0
  fail "no readable $SHOT after Ctrl+F5"
  return 1
}
pointer_of() { echo "$LOOK" | awk '{print $1, $2}'; }
colours_of() { echo "$LOOK" | cut -d' ' -f3-; }
pointer_at() {  # pointer_at X Y [X,Y...]
  local x=$1 y=$2
  shift 2
  look "$@" && [ "$(pointer_of)" = "$x $y" ]
}
# wait_pointer X Y [X,Y...]: waits until the game shows its pointer at X Y, which it does
# only where it waits for the user; LOOK then holds the colours at the points given.
wait_pointer() { wait_until pointer_at "$@"; }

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
