#!/usr/bin/env bash
# Prints the processor time the game uses over 10 s while it waits for the user (run under
# xvfb-run); a measurement, not a check: it always succeeds.
# usage: idle_cpu.sh ZARVOK_BINARY [SECONDS]
set -u
SECONDS_MEASURED=${2:-10}
WORK=$(mktemp -d)
PID=
trap 'kill -KILL "$PID" 2>/dev/null; rm -rf "$WORK"' EXIT
cd "$WORK" || exit 0
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$1" >/dev/null 2>&1 &
PID=$!
if [ -z "$(timeout 20 xdotool search --sync --name '^Zarvok$' | head -1)" ]; then
  echo "idle CPU: not measured (no window)"
  exit 0
fi
sleep 2  # start-up drawing done, the game waits in its first screen
ticks() { awk '{print $14 + $15}' "/proc/$PID/stat"; }
BEFORE=$(ticks)
sleep "$SECONDS_MEASURED"
AFTER=$(ticks)
awk -v t="$((AFTER - BEFORE))" -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" \
  'BEGIN { printf "idle CPU: %.2f %% of one core over %d s (goal: below 0.3 %%)\n", t / hz / s * 100, s }'
kill -TERM "$PID"
wait "$PID" 2>/dev/null
exit 0
