#!/usr/bin/env bash
# Prints BENCHMARKS.md's section on the online server from the result lines of
# bench/online_measure.sh (in the file $1, among others).
# usage: bench/online_section.sh RESULTS
set -euo pipefail
results="$1"
value() { awk -v n="$1" '$1 == n { $1 = ""; sub(/^ /, ""); print; found = 1 } END { if (!found) print "failed (not measured)" }' "$results"; }
field() { value "$1" | awk -v i="$2" '$1 == "failed" { print "n/a"; next } { print $i }'; }
verdict() {
  awk -v v="$1" -v g="$3" -v op="$2" 'BEGIN {
    if (v == "n/a") { print "not measured"; exit }
    ok = (op == "<" ? v < g : op == ">=" ? v >= g : v <= g); print ok ? "met" : "**missed**" }'
}
p95="$(field online_latency 3)"
wire="$(field online_bytes 2)"
idle="$(field online_idle_room 2)"
capacity="$(field online_capacity 1)"
cpu_model="$(awk -F': *' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
echo "## Online rooms"
echo
echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) x ${cpu_model:-$(uname -m)} (kernel $(uname -r)),"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end (the machine shared with other work)."
echo
echo "\`zarvok-online-bench\` (\`bench/online/online_bench.cpp\`, run by \`bench/online_measure.sh\`) starts"
echo "\`zarvok-server\` on a loopback port with its rooms (\`zarvok-room\`, one process each) and drives them"
echo "with WebSocket pages (Beast, permessage-deflate on, as a browser has it) on one event loop."
echo "The games are seed $(echo 3)'s with all four seats the computer's and drag races off."
echo
echo "| Measurement | Result | Goal | |"
echo "|---|---|---|---|"
echo "| Input to the changed screen leaving the server, loopback (median / 95th percentile / max of $(field online_latency 1) pointer moves at the main screen) | $(field online_latency 2) / $p95 / $(field online_latency 4) ms | 95th percentile within one refresh, 16.7 ms | $(verdict "$p95" "<=" 16.7) |"
echo "| Bytes a page receives for a whole computer-only game at the default delay factor $(field online_bytes 1) (on the wire, compressed; $(field online_bytes 3) bytes of messages before compression; $(field online_bytes 5) screens in $(field online_bytes 4) s) | $wire bytes | at most 2 MB (2097152) | $(verdict "$wire" "<=" 2097152) |"
echo "| Processor time of an idle room, its game (\`zarvok-room\`) with one page watching, over $(field online_idle_room 1) s (the server meanwhile: $(field online_idle_room 3) %) | $idle % of one core | below 0.1 % | $(verdict "$idle" "<" 0.1) |"
echo "| Processor time of the server with $(field online_idle_rooms 1) idle rooms, a page in each, over $(field online_idle_rooms 2) s (their games together: $(field online_idle_rooms 4) %) | $(field online_idle_rooms 3) % of one core | | |"
echo "| Rooms of four pages this machine carries, every room a computer game at delay factor 1, every game's pacing within 1.02 | $capacity rooms | | |"
echo
echo "The capacity runs, one a room count (a fresh server each; a run that misses ends them):"
echo
echo "| Rooms (x 4 pages) | Worst / median pacing of the rooms' games | Wall time | Server peak memory (VmHWM) | Server processor time |"
echo "|---|---|---|---|---|"
awk '$1 == "online_capacity_step" { printf "| %d | %s / %s | %s s | %s KB | %s %% of one core |\n", $2, $3, $4, $5, $6, $7 }' "$results"
echo
echo "- **Latency**: a page in a room at rest at the main screen sends a pointer move; the time runs from"
echo "  the send to the arrival of the first screen frame after it (the game moved its pointer), on"
echo "  loopback, so it is the server's, the room process's and the game's time, with the page's"
echo "  own reading; then the screen rests 60 ms before the next move."
echo "- **Bytes**: the TCP bytes one page's connection received (\`TCP_INFO\`'s \`tcpi_bytes_received\`),"
echo "  from the handshake to the Hall of Fame and the options screen after it: the first whole"
echo "  screen, the changes, tones and room messages, compressed by permessage-deflate."
echo "- **Idle**: user + system time (\`/proc/PID/stat\`) of the room processes and of the server while"
echo "  every room waits at the main screen with a page connected (the game polls for input, its"
echo "  waits growing to 250 ms while nothing happens)."
echo "- **Capacity**: N rooms of four pages, each room's host takes the start-up choice, clicks the"
echo "  die and then clicks every 50 ms where the game puts the pointer (the races' and free rides'"
echo "  OK) until the game's Hall of Fame. A game's pacing is the wall time between its tones, as its"
echo "  page received them, over the room's clock between them (the \`at\` of the tones), from the die"
echo "  to the end. The game's waits for a click (its clock stands almost still then) last at most the"
echo "  50 ms between two clicks and count against the pacing; an interval whose wall time exceeds its"
echo "  clock time by 300 ms (a click that missed its window) is left out."
echo
echo "Raw result lines:"
echo
echo '```'
grep '^online_' "$results" || true
echo '```'
