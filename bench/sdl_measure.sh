#!/usr/bin/env bash
# Measures the real game in an X server (run under xvfb-run): start-up time, idle processor
# time at the start-up choice and at the main screen, pointer latency, and the pacing and
# peak memory of a seeded computer-only game against the script runner's virtual time.
# Prints "name value..." lines (idle CPU: the total, then the main thread's, the audio
# thread's and the other threads' shares); a measurement that fails prints "name failed REASON".
# usage: sdl_measure.sh ZARVOK ZARVOK_SCRIPT SEED DELAY [DELAY...]
set -u
ZARVOK=$1 RUNNER=$2 SEED=$3
shift 3
DELAYS=("$@")
HERE=$(cd "$(dirname "$0")" && pwd)
PLAYER_FILE="$HERE/../tests/sdl/player_file.py"
STATS="$HERE/trace_stats.py"
IDLE_SECONDS=${IDLE_SECONDS:-30}
WORK=$(mktemp -d)
PID=
trap 'kill -KILL "$PID" 2>/dev/null; rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

now_ms() { echo "${EPOCHREALTIME/[.,]/}" | awk '{printf "%.3f", $1 / 1000}'; }
polls() { grep -c ' poll$' trace.txt 2>/dev/null || echo 0; }
# Processor ticks (user + system) of the process's threads: "MAIN AUDIO OTHER", the main
# thread, SDL's audio thread, and the rest (the renderer's, SDL's timer...). The game ends its
# audio thread when idle, and a thread that has ended takes its own ticks with it: the audio
# share is the process's total (which keeps them) less the threads that remain.
ticks() {
  local total main=0 other=0 task t
  total=$(awk '{print $14 + $15}' "/proc/$PID/stat" 2>/dev/null) || total=0
  for task in /proc/"$PID"/task/*; do
    t=$(awk '{print $14 + $15}' "$task/stat" 2>/dev/null) || continue
    if [ "${task##*/}" = "$PID" ]; then main=$((main + t))
    elif ! grep -q '^SDLAudio' "$task/comm" 2>/dev/null; then other=$((other + t)); fi
  done
  echo "$main $((total - main - other)) $other"
}
# A key held as long as a hand holds it.
stroke() {
  xdotool keydown "$1"
  sleep 0.05
  xdotool keyup "$1"
}
# Waits until the game asks for input (its polls go on) for at most $1 seconds.
wait_waiting() {
  local deadline=$((SECONDS + $1)) before
  while [ "$SECONDS" -lt "$deadline" ]; do
    before=$(polls)
    sleep 0.2
    [ "$(polls)" -gt "$before" ] && return 0
    kill -0 "$PID" 2>/dev/null || return 1
  done
  return 1
}
idle_cpu() {  # "TOTAL MAIN AUDIO OTHER": shares over IDLE_SECONDS, in % of one core
  local before after
  before=$(ticks)
  sleep "$IDLE_SECONDS"
  after=$(ticks)
  echo "$before $after" | awk -v hz="$(getconf CLK_TCK)" -v s="$IDLE_SECONDS" '{
    m = ($4 - $1) / hz / s * 100; a = ($5 - $2) / hz / s * 100; o = ($6 - $3) / hz / s * 100
    if (a < 0) { m += a; a = 0 }  # each thread is rounded to ticks on its own
    printf "%.2f %.2f %.2f %.2f", m + a + o, m, a, o }'
}
launch() {  # the game with a trace, in the current directory; WID is its window (empty: none)
  LAUNCH_MS=$(now_ms)
  ZARVOK_TRACE=trace.txt ZARVOK_SEED=$SEED "$ZARVOK" >stdout.txt 2>stderr.txt &
  PID=$!
  WID=$(timeout 20 xdotool search --sync --name '^Zarvok$' | head -1)
  [ -n "$WID" ] && xdotool windowfocus --sync "$WID"
}
finish() {
  kill -TERM "$PID" 2>/dev/null
  wait "$PID" 2>/dev/null
  PID=
}

# Start-up, idle, latency: a human at seat 1, the default delay factor.
mkdir "$WORK/idle" && cd "$WORK/idle" || exit 1
python3 "$PLAYER_FILE" zarvok.usr --types 1,2,2,2
launch
if [ -z "$WID" ] || ! wait_waiting 20; then
  echo "startup failed no window or no start-up choice"
else
  echo "startup $(python3 "$STATS" startup trace.txt "$LAUNCH_MS")"
  sleep 2
  echo "idle_choice $(idle_cpu)"
  stroke KP_Home  # the pointer waits on CONTINUE
  sleep 3
  wait_waiting 20
  sleep 1
  echo "idle_main $(idle_cpu)"
  # Keypad strokes right and left: each moves the pointer 12 pixels.
  FROM=$(python3 "$STATS" now trace.txt)
  for _ in $(seq 25); do
    stroke KP_Right
    sleep 0.07
    stroke KP_Left
    sleep 0.07
  done
  sleep 0.3
  TO=$(python3 "$STATS" now trace.txt)
  echo "latency_keypad $(python3 "$STATS" latency trace.txt "$FROM" "$TO")"
  # The mouse, once captured, in small relative moves.
  xdotool mousemove --window "$WID" 900 100 click 1
  sleep 0.5
  FROM=$(python3 "$STATS" now trace.txt)
  for _ in $(seq 25); do
    xdotool mousemove_relative -- 16 0
    sleep 0.1
    xdotool mousemove_relative -- -16 0
    sleep 0.1
  done
  sleep 0.3
  TO=$(python3 "$STATS" now trace.txt)
  echo "latency_mouse $(python3 "$STATS" latency trace.txt "$FROM" "$TO")"
  xdotool key ctrl+F10
fi
finish

# Pacing: all four seats computer, no drag races after the opening one (they would wait for
# a click), the same seed and the same strokes as in the script runner.
for DELAY in "${DELAYS[@]}"; do
  mkdir "$WORK/pace$DELAY" && cd "$WORK/pace$DELAY" || exit 1
  # The runner tells how many keypad 7 strokes start the computers' game: the fewest after
  # which a run (it ends at the next poll once the strokes are used up) holds a whole game's
  # tones, thousands of them, not just the few hundred of a start-up and a drag race.
  STROKES=
  for K in $(seq 3 20); do
    python3 "$PLAYER_FILE" zarvok.usr --types 2,2,2,2 --delay "$DELAY" --drag-race 0
    for _ in $(seq "$K"); do echo "key kp7"; done >strokes.txt
    rm -f zarvok.hgh
    "$RUNNER" --seed "$SEED" --tones tones.txt strokes.txt >/dev/null 2>&1
    if [ "$(wc -l <tones.txt)" -ge 1500 ]; then
      STROKES=$K
      break
    fi
  done
  if [ -z "$STROKES" ]; then
    echo "pacing_$DELAY failed the script runner never got the game going"
    continue
  fi
  GAME_SECONDS=$(tail -1 tones.txt | awk '{printf "%d", $3 / 1000 * 2 + 60}')
  python3 "$PLAYER_FILE" zarvok.usr --types 2,2,2,2 --delay "$DELAY" --drag-race 0
  rm -f zarvok.hgh
  launch
  OK=1
  for _ in $(seq "$STROKES"); do
    wait_waiting 60 || { OK=0; break; }
    stroke KP_Home
    sleep 0.3
  done
  if [ "$OK" = 1 ] && wait_waiting "$GAME_SECONDS"; then
    echo "peak_memory_sdl_$DELAY $(awk '/VmHWM/ {print $2}' "/proc/$PID/status")"
    finish
    echo "pacing_$DELAY $(python3 "$STATS" pacing trace.txt tones.txt 2>&1)"
  else
    finish
    echo "pacing_$DELAY failed the game did not reach the Hall of Fame"
  fi
done
exit 0
