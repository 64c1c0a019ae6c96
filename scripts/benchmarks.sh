#!/usr/bin/env bash
# Builds an optimised Zarvok, runs every measurement program and writes BENCHMARKS.md.
# usage: scripts/benchmarks.sh [BUILD_DIR]   (default build/bench; takes about 35 minutes)
# Environment: BENCH_SEED (the computer-only game, default 3), BENCH_DELAYS (the delay
# factors of the pacing runs, default "1 5"), BENCH_GAMES (headless games, default 100),
# BENCH_COMPARE (another build's zarvok-script, e.g. of the previous release, measured back to
# back with this one; BENCH_COMPARE_NAME names it, BENCH_REPEATS runs of each, default 3).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build/bench}"
seed="${BENCH_SEED:-3}"
read -r -a delays <<<"${BENCH_DELAYS:-1 5}"
games="${BENCH_GAMES:-100}"
compare="${BENCH_COMPARE:-}"
compare_name="${BENCH_COMPARE_NAME:-other}"
repeats="${BENCH_REPEATS:-3}"

"$here/scripts/setup.sh" --test --web "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVOK_BENCH=ON
# An older build folder gets the drawing benchmark too.
cmake -S "$here" -B "$build" -DZARVOK_BENCH=ON >/dev/null
cmake --build "$build"
zarvok="$build/zarvok"
runner="$build/zarvok-script"

results="$(mktemp)" tones="$(mktemp)"
trap 'rm -f "$results" "$tones"' EXIT
echo "Measuring the game under Xvfb (seed $seed, delay factors ${delays[*]})..."
xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$here/bench/sdl_measure.sh" "$zarvok" "$runner" "$seed" "${delays[@]}" | tee -a "$results"
echo "Measuring the tones under a slowed renderer..."
bash "$here/bench/slow_present_tones.sh" "$zarvok" 50 | tee "$tones"
echo "Measuring headless throughput ($games games)..."
bash "$here/bench/headless_games.sh" "$runner" "$games" | tee -a "$results"
# The same loop spawning /bin/true instead: what the loop itself costs a game.
bash "$here/bench/headless_games.sh" /bin/true "$games" 2>/dev/null |
  awk '$1 == "throughput" { printf "spawn %d %.3f %.2f\n", $2, $4, $4 * 1000 / $2 }' | tee -a "$results"
echo "Measuring the web edition in headless Chromium (seed $seed, delay factors ${delays[*]})..."
NATIVE_BUILD="$build" "$here/scripts/web.sh" >/dev/null
bash "$here/tests/web/npm_ci.sh" "$build/web-tests" >/dev/null
NODE_PATH="$build/web-tests/node_modules" node "$here/bench/web_measure.js" "$here/build/web" "$runner" \
  "$here/tests/sdl/player_file.py" "$seed" "${delays[@]}" | tee -a "$results"
if [ -n "$compare" ]; then
  echo "Measuring headless throughput against $compare_name ($repeats runs each)..."
  bash "$here/bench/headless_compare.sh" this "$runner" "$compare_name" "$compare" "$games" "$repeats" |
    tee -a "$results"
fi
echo "Measuring the online server (rooms and pages on loopback)..."
bash "$here/bench/online_measure.sh" "$build" | tee -a "$results"
load="$(cut -d' ' -f1-3 /proc/loadavg)"
echo "Measuring the drawing primitives..."
draw="$(mktemp)"
trap 'rm -f "$results" "$draw"' EXIT
taskset -c 0 "$build/zarvok-draw-bench" --benchmark_min_time=0.2 2>/dev/null |
  awk '/^[A-Za-z]+\/[0-9]/ { print $1, $2, $3 }' | tee "$draw"

# The value words of the line named $1 ("failed ..." when it failed or is missing).
value() { awk -v n="$1" '$1 == n { $1 = ""; sub(/^ /, ""); print; found = 1 } END { if (!found) print "failed (not measured)" }' "$results"; }
field() { value "$1" | awk -v i="$2" '$1 == "failed" { print "n/a"; next } { print $i }'; }
verdict() {  # verdict VALUE OP GOAL -> "met" / "**missed**"
  awk -v v="$1" -v g="$3" -v op="$2" 'BEGIN {
    if (v == "n/a") { print "not measured"; exit }
    ok = (op == "<" ? v < g : v <= g); print ok ? "met" : "**missed**" }'
}

cpu_model="$(awk -F': *' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
[ -n "$cpu_model" ] || cpu_model="$(uname -m)"
os_name="$(. /etc/os-release 2>/dev/null && echo "${PRETTY_NAME:-}")"
sdl_version="$(pkg-config --modversion sdl2 2>/dev/null || echo unknown)"

{
  echo "# Benchmarks"
  echo
  echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) x $cpu_model, ${os_name:-Linux}"
  echo "(kernel $(uname -r)), SDL $sdl_version, under Xvfb (1280 x 1024, software rendering),"
  echo "audio through SDL's dummy driver. Build: RelWithDebInfo (\`-O2 -g\`)."
  echo
  echo "To reproduce (about 35 minutes, 20 of them the online server's; the machine should be otherwise idle):"
  echo
  echo '```'
  echo "scripts/benchmarks.sh"
  echo '```'
  echo
  echo "It builds \`build/bench\`, runs \`bench/sdl_measure.sh\` under \`xvfb-run\` and"
  echo "\`bench/headless_games.sh\`, builds the web edition and runs \`bench/web_measure.js\`, and"
  echo "rewrites this file. These are measurements, not tests:"
  echo "nothing fails when a goal is missed. Compare numbers from another machine as ratios."
  echo "On a machine shared with other work the numbers move from run to run (the headless"
  echo "throughput most, by tens of percent; the idle shares by a tick or two): repeat a run"
  echo "before reading much into a difference."
  echo
  echo "| Measurement | Result | Goal | |"
  echo "|---|---|---|---|"
  for screen in choice main; do
    total="$(field "idle_$screen" 1)"
    [ "$screen" = choice ] && name="the start-up choice" || name="the main screen"
    echo "| Idle CPU at $name (main / audio / other threads) | $total % of one core ($(field "idle_$screen" 2) / $(field "idle_$screen" 3) / $(field "idle_$screen" 4)) | below 0.3 % | $(verdict "$total" "<" 0.3) |"
  done
  for d in "${delays[@]}"; do
    r="$(field "pacing_$d" 3)"
    echo "| Pacing, delay factor $d (wall / virtual time) | $r ($(field "pacing_$d" 1) ms / $(field "pacing_$d" 2) ms) | at most 1.02 | $(verdict "$r" "<=" 1.02) |"
  done
  for kind in keypad mouse; do
    p95="$(field "latency_$kind" 3)"
    echo "| Pointer latency, $kind (median / 95th percentile / max of $(field "latency_$kind" 1)) | $(field "latency_$kind" 2) / $p95 / $(field "latency_$kind" 4) ms | one refresh (16.7 ms at 60 Hz), 95th percentile | $(verdict "$p95" "<=" 16.7) |"
  done
  echo "| Start-up to the first presented frame | $(field startup 1) ms | | |"
  echo "| Start-up to the start-up choice on screen, waiting | $(field startup 2) ms | | |"
  echo "| Peak memory (VmHWM), \`zarvok\` after a whole game | $(field "peak_memory_sdl_${delays[0]}" 1) KB | | |"
  echo "| Peak memory (max RSS), \`zarvok-script\` for a whole game | $(field peak_memory_headless 1) KB | | |"
  echo "| Headless throughput, one core | $(field throughput 4) complete games/s ($(field throughput 2) of $(field throughput 1) games in $(field throughput 3) s) | | |"
  if [ -n "$compare" ]; then
    fast="$(field compare 2)" ratio="$(field compare 5)"
    goal="$(awk -v f="$fast" -v r="$ratio" 'BEGIN {
      if (f == "n/a") print "not measured"; else print (f >= 200 && r >= 10) ? "met" : "**missed**" }')"
    echo "| Headless throughput, one core, median of $repeats runs back to back: this build / $compare_name | $fast / $(field compare 4) games/s ($ratio x); load average at the end $load | at least 200 games/s, 10 x $compare_name | $goal |"
  fi
  for screen in choice main; do
    share="$(field "idle_web_$screen" 1)"
    [ "$screen" = choice ] && name="the start-up choice" || name="the main screen"
    echo "| Web: idle CPU of the page at $name | $share % of one core | below 1 % | $(verdict "$share" "<" 1) |"
  done
  for d in "${delays[@]}"; do
    r="$(field "pacing_web_$d" 3)"
    echo "| Web: pacing, delay factor $d (wall / virtual time) | $r ($(field "pacing_web_$d" 1) ms / $(field "pacing_web_$d" 2) ms) | at most 1.02 | $(verdict "$r" "<=" 1.02) |"
  done
  size="$(field web_size 1)"
  echo "| Web: download size (\`build/web/\`: $(field web_size 2 | tr ',' ' ')) | $size bytes | at most 614400 (600 KB) | $(verdict "$size" "<=" 614400) |"
  echo "| Web: page load to the first frame on the canvas | $(field startup_web 1) ms | | |"
  echo "| Web: page load to the start-up choice on the canvas | $(field startup_web 2) ms | | |"
  echo
  bash "$here/bench/online_section.sh" "$results"
  echo
  echo "## What is measured"
  echo
  echo "- **Idle CPU**: user + system time of the \`zarvok\` process over 30 s (\`/proc/PID/task/*/stat\`)"
  echo "  while it waits at the start-up choice, and again at the main screen after CONTINUE;"
  echo "  split into the main thread, SDL's audio thread and the others (the software"
  echo "  renderer's, SDL's timer). The game lets the audio device (and its thread) go after 3 s"
  echo "  without a tone or input and opens it again at the next input, so the audio share is"
  echo "  what is left of those 3 s inside the 30 s. The clock ticks are 1/$(getconf CLK_TCK) s,"
  echo "  so the shares are good to about 0.03 %."
  echo "- **Pacing**: seed $seed, all four seats computer, the drag race option off (a landing"
  echo "  race would wait for a click). The script runner (\`zarvok-script --seed $seed --tones\`)"
  echo "  plays it first and tells how many keypad 7 strokes start the game; the real game is"
  echo "  then started with \`ZARVOK_SEED=$seed\` and the same strokes (xdotool), and traced with"
  echo "  \`ZARVOK_TRACE\`. The game is the longest stretch without an input poll; its first tone"
  echo "  to its last tone on the wall clock is divided by the same tones' span in virtual time."
  echo "  The two tone sequences are checked to be the same game. A computer game at the"
  echo "  default delay factor 15 lasts many minutes, so the runs use shorter delay factors,"
  echo "  the harder case: the backend's fixed costs weigh more against shorter pauses."
  echo "- **Pointer latency**: 50 keypad strokes (keypad 6 and 4) and, with the mouse captured,"
  echo "  50 relative mouse motions at the idle main screen; from SDL's timestamp of each event"
  echo "  to the end of the first present after it, from the backend's own trace."
  echo "- **Start-up**: from the launch of the process to the end of the first present (the"
  echo "  black window), and to the first present once the game polls at its start-up choice."
  echo "- **Peak memory**: the real game's VmHWM at the Hall of Fame after the pacing game"
  echo "  (SDL, the X libraries and the software renderer included); the runner's maximum RSS."
  echo "- **Throughput**: $games seeded computer-only games (drag races on, delay factor 15) on"
  echo "  the virtual clock, each a whole \`zarvok-script\` run, process start-up included; a game"
  echo "  counts when its winner reached the high-score file. The timed loop is one shell pinned to"
  echo "  one core once (\`taskset -c 0 bash -c 'for ...; do (cd DIR && exec zarvok-script ...); done'\`;"
  echo "  the children inherit the affinity), so that a game costs the runner plus one fork and one"
  echo "  exec: the same loop running \`/bin/true\` (\`bench/headless_games.sh /bin/true\`) takes"
  echo "  $(field spawn 3) ms a spawn on this machine ($(field spawn 1) in $(field spawn 2) s)."
  echo "  With \`BENCH_COMPARE\` another build's runner is measured too, the runs alternating"
  echo "  (\`bench/headless_compare.sh\`), and the medians are compared."
  echo "- **Web**: \`bench/web_measure.js\` serves \`build/web/\` on this machine and drives Debian's"
  echo "  Chromium (headless, Playwright). Idle CPU: the DevTools protocol's \`TaskDuration\`"
  echo "  (the page's renderer main thread) over 10 s at the start-up choice and, after CONTINUE,"
  echo "  at the main screen. Pacing: the same seeded computer-only game and strokes as above,"
  echo "  the page's tone changes timed with \`performance.now()\` against the runner's tones (the"
  echo "  same sequence checked), from the first tone after the stroke that starts the game to the"
  echo "  runner's last tone. Start-up: from the start of the page's navigation to the first"
  echo "  frame put on the canvas and to the frame of the start-up choice (on an imported player"
  echo "  file, the files served from memory by the measuring script)."
  echo "- **Drawing primitives** (\`zarvok-draw-bench\`, Google Benchmark, pinned to one core): each"
  echo "  shape on the fast paths (/0) and on the general path (/1, as \`ZARVOK_PIXEL_PATH=1\` forces"
  echo "  it); 80 shapes an iteration (20 frames, 20 texts), a window background saved and restored"
  echo "  (second number 1: byte-aligned), the whole main screen drawn and its windows popped again."
  echo
  echo "| Benchmark (/0 fast, /1 general) | Time per iteration |"
  echo "|---|---|"
  awk '{ printf "| %s | %s %s |\n", $1, $2, $3 }' "$draw"
  echo
  echo "## Tones under a slowed renderer"
  echo
  echo "\`bench/slow_present_tones.sh zarvok 50\`: every other present 50 ms longer"
  echo "(\`ZARVOK_SLOW_PRESENT_MS=50\`), the start-up, CONTINUE and the opening race with the"
  echo "keypad; \"tone\" is when the game switched each tone, \"placed\" where it lies on the audio"
  echo "stream (its start and end at their times on the game's clock)."
  echo
  echo '```'
  cat "$tones"
  echo '```'
  echo
  echo "## Raw results"
  echo
  echo '```'
  cat "$results"
  echo '```'
} >"$here/BENCHMARKS.md"
echo "Wrote $here/BENCHMARKS.md"
