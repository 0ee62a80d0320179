#!/bin/sh
# Peak memory, CPU time (user + system) and wall time of cf_sqrt near the top
# of its range, one process per request: d = 999999999989 (1103497 terms),
# 999999999601 (1960302 terms), 999999998761 (2622199 terms), 999999989179
# (3560250 terms, the longest period found near 10**12) and 999999999961. First
# through dm-json (JSON in, JSON out), then through the window's path (a compute
# job until its result arrives on the result channel: answer read back, value
# line, explanation, figures), with the time the page would show. On a loaded
# machine the CPU time is the steadier figure.
#   scripts/bench-cf-sqrt-memory.sh [build/bin/dm-json [build/bin/velmor_compute_path_bench]]
set -eu
bin=${1:-build/bin/dm-json}
window=${2:-$(dirname "$bin")/velmor_compute_path_bench}
printf '%-14s %-9s %10s %10s %12s\n' d outcome seconds cpu_s peak_MB
for d in 999999999989 999999999601 999999998761 999999989179 999999999961; do
    log=$(mktemp)
    outcome=$(echo "{\"key\":\"cf_sqrt\",\"inputs\":{\"d\":$d}}" | /usr/bin/time -v "$bin" 2>"$log" | cut -c13-30 | cut -d'"' -f1)
    secs=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$log")
    cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { printf "%.2f", s }' "$log")
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$log")
    printf '%-14s %-9s %10s %10s %12s\n' "$d" "$outcome" "$secs" "$cpu" "$((kb / 1024))"
    rm -f "$log"
done
[ -x "$window" ] || exit 0
echo "the window's path:"
for d in 999999999989 999999999601 999999998761 999999989179 999999999961; do
    printf '%-14s ' "$d"
    "$window" cf_sqrt "d=$d"
done
