#!/usr/bin/env bash
# Measures headless throughput: complete seeded computer-only games (drag races on, the
# default delay factor) played by the script runner one after another on one core, each a
# whole program run from start-up to the Hall of Fame; and the runner's peak memory.
# Prints "throughput GAMES COMPLETE SECONDS GAMES_PER_SECOND" and "peak_memory_headless KB".
# usage: headless_games.sh ZARVOK_SCRIPT [GAMES]
set -u
RUNNER=$1 GAMES=${2:-100}
HERE=$(cd "$(dirname "$0")" && pwd)
case $RUNNER in */*) RUNNER=$(cd "$(dirname "$RUNNER")" && pwd)/$(basename "$RUNNER") ;; esac
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

# Keypad 7 wherever the game puts the pointer: CONTINUE, the die, every race's OK and free
# ride; strokes left over after the game are taken by the Hall of Fame and the options screen.
for _ in $(seq 400); do echo "key kp7"; done >game.txt
PIN=()
command -v taskset >/dev/null && PIN=(taskset -c 0)
for seed in $(seq "$GAMES"); do
  mkdir "$seed"
  python3 "$HERE/../tests/sdl/player_file.py" "$seed/zarvok.usr" --types 2,2,2,2 --drag-race 1
done

# The whole timed loop is pinned once (its children inherit the affinity) and each game's
# subshell execs the runner, so that a game costs one fork and one exec besides the runner
# itself; the runner's own start-up stays in the time. With /bin/true as ZARVOK_SCRIPT the
# loop's own cost is measured (no game completes).
LOOP='for seed in $(seq "$1"); do (cd "$seed" && exec "$2" --seed "$seed" ../game.txt >/dev/null 2>&1); done'
START=${EPOCHREALTIME/[.,]/}
"${PIN[@]}" bash -c "$LOOP" loop "$GAMES" "$RUNNER"
END=${EPOCHREALTIME/[.,]/}
# A game is complete when its winner reached the high-score file.
COMPLETE=$(ls ./*/zarvok.hgh 2>/dev/null | wc -l)
awk -v g="$GAMES" -v c="$COMPLETE" -v us="$((END - START))" \
  'BEGIN { printf "throughput %d %d %.3f %.1f\n", g, c, us / 1e6, c / (us / 1e6) }'

rm -f 1/zarvok.hgh
python3 "$HERE/../tests/sdl/player_file.py" 1/zarvok.usr --types 2,2,2,2 --drag-race 1
cd 1 && python3 -c '
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print("peak_memory_headless", resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
' "$RUNNER" --seed 1 ../game.txt
