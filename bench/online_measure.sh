#!/usr/bin/env bash
# Measures zarvok-server with bench/online/online_bench.cpp (real rooms, WebSocket pages on
# loopback) and prints its result lines: latency, a whole game's bytes at the default delay,
# idle rooms, and the rooms this machine carries at delay factor 1.
# usage: bench/online_measure.sh BUILD_DIR   (about 20 minutes; BENCH_ONLINE_STEPS: the room counts
# of the capacity runs, default "25 50 75 100 125 150")
set -euo pipefail
bench="$1/zarvok-online-bench"
read -r -a steps <<<"${BENCH_ONLINE_STEPS:-25 50 75 100 125 150}"
"$bench" latency 200 || echo "online_latency failed"
"$bench" idle 30 || echo "online_idle_room failed"
"$bench" idle-rooms 200 30 || echo "online_idle_rooms failed"
"$bench" bytes 15 || echo "online_bytes failed"
"$bench" capacity "${steps[@]}" || echo "online_capacity failed"
