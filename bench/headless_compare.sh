#!/usr/bin/env bash
# Headless throughput of two script runners measured back to back on the same machine: the
# runs of bench/headless_games.sh alternate between them, REPEATS times each, so that a change
# in the machine's load falls on both alike. Prints one "throughput_NAME ..." line per run,
# then "compare NAME_A MEDIAN_A NAME_B MEDIAN_B RATIO" with the median games per second.
# usage: headless_compare.sh NAME_A RUNNER_A NAME_B RUNNER_B [GAMES] [REPEATS]
set -u
NAME_A=$1 RUNNER_A=$2 NAME_B=$3 RUNNER_B=$4 GAMES=${5:-100} REPEATS=${6:-3}
HERE=$(cd "$(dirname "$0")" && pwd)
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
A=() B=()
for _ in $(seq "$REPEATS"); do
  a=$(bash "$HERE/headless_games.sh" "$RUNNER_A" "$GAMES" | awk '$1 == "throughput"')
  echo "throughput_$NAME_A ${a#throughput }"
  A+=("$(echo "$a" | awk '{ print $5 }')")
  b=$(bash "$HERE/headless_games.sh" "$RUNNER_B" "$GAMES" | awk '$1 == "throughput"')
  echo "throughput_$NAME_B ${b#throughput }"
  B+=("$(echo "$b" | awk '{ print $5 }')")
done
ma=$(printf '%s\n' "${A[@]}" | median)
mb=$(printf '%s\n' "${B[@]}" | median)
awk -v na="$NAME_A" -v a="$ma" -v nb="$NAME_B" -v b="$mb" \
  'BEGIN { printf "compare %s %.1f %s %.1f %.2f\n", na, a, nb, b, (b > 0 ? a / b : 0) }'
