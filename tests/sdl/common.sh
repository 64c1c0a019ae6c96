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
