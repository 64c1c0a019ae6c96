#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs them all at once, each for
# DURATION (default 60s; 30m, 4h... for long runs). The corpus each run finds is kept in
# build/fuzz/corpus/ for the next run; an input that crashes, leaks or trips a sanitizer is
# written to build/fuzz/artifacts/ and fails the command.
# Usage: scripts/fuzz.sh [DURATION]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
duration="${1:-60s}"
case "$duration" in
  *h) seconds=$(( ${duration%h} * 3600 )) ;;
  *m) seconds=$(( ${duration%m} * 60 )) ;;
  *s) seconds=${duration%s} ;;
  *) seconds=$duration ;;
esac
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -le 0 ]; then
  echo "usage: scripts/fuzz.sh [DURATION]   (for example 60s, 30m, 4h)" >&2
  exit 2
fi

build="${ZARVOK_FUZZ_BUILD:-$here/build/fuzz}"  # another folder: set ZARVOK_FUZZ_BUILD
"$here/scripts/setup.sh" --fuzz "$build" -DCMAKE_CXX_COMPILER=clang++ -DZARVOK_FUZZ=ON -DZARVOK_TESTS=OFF

# target, largest input, extra options
targets=(
  "script 4096 -dict=$here/fuzz/script.dict"
  "player_file 1024"
  "high_scores 256"
  "client_message 4096 -dict=$here/fuzz/client_message.dict"
  "room_frames 4096"
)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
pids=()
for entry in "${targets[@]}"; do
  read -r name max_len extra <<<"$entry"
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  # The targets change directory: every path given to libFuzzer is absolute.
  "$build/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" ${extra:+"$extra"} \
    "$corpus" "$here/fuzz/corpus/$name" >"$build/logs/$name.log" 2>&1 &
  pids+=("$!")
done

echo "Fuzzing ${#targets[@]} targets for ${seconds}s each (logs in $build/logs)"
failed=0
for i in "${!targets[@]}"; do
  read -r name _ <<<"${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log")"
    echo "fuzz_$name: no crash, leak or sanitizer report in ${runs:-?} runs"
  else
    failed=1
    echo "fuzz_$name FAILED; the end of its log:"
    tail -n 40 "$build/logs/$name.log"
    ls "$build/artifacts/$name"
  fi
done
exit "$failed"
