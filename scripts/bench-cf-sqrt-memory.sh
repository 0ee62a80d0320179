#!/bin/sh
# Peak memory and wall time of cf_sqrt near the top of its range, one process
# per request: d = 999999999989 (1103497 terms), 999999999601 (1960302 terms),
# 999999998761 (2.6 million terms; the convergent's square is beyond the
# runtime's integer size) and 999999999961. First through dm-json (JSON in,
# JSON out), then through the window's path (a compute job until its result
# arrives on the result channel: answer read back, value line, explanation,
# figures), with the time the page would show.
#   scripts/bench-cf-sqrt-memory.sh [build/bin/dm-json [build/bin/velmor_compute_path_bench]]
set -eu
bin=${1:-build/bin/dm-json}
window=${2:-$(dirname "$bin")/velmor_compute_path_bench}
printf '%-14s %-9s %10s %12s\n' d outcome seconds peak_MB
for d in 999999999989 999999999601 999999998761 999999999961; do
    log=$(mktemp)
    outcome=$(echo "{\"key\":\"cf_sqrt\",\"inputs\":{\"d\":$d}}" | /usr/bin/time -v "$bin" 2>"$log" | cut -c13-30 | cut -d'"' -f1)
    secs=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$log")
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$log")
    printf '%-14s %-9s %10s %12s\n' "$d" "$outcome" "$secs" "$((kb / 1024))"
    rm -f "$log"
done
[ -x "$window" ] || exit 0
echo "the window's path:"
for d in 999999999989 999999999601 999999998761 999999999961; do
    printf '%-14s ' "$d"
    "$window" cf_sqrt "d=$d"
done
