#!/bin/sh
# Peak memory and wall time of cf_sqrt near the top of its range, one dm-json
# process per request: d = 999999999989 (1103497 terms), 999999999601
# (1960302 terms) and 999999998761 (the convergent's square is beyond the
# runtime's integer size).
#   scripts/bench-cf-sqrt-memory.sh [build/bin/dm-json]
set -eu
bin=${1:-build/bin/dm-json}
printf '%-14s %-9s %10s %12s\n' d outcome seconds peak_MB
for d in 999999999989 999999999601 999999998761 999999999961; do
    log=$(mktemp)
    outcome=$(echo "{\"key\":\"cf_sqrt\",\"inputs\":{\"d\":$d}}" | /usr/bin/time -v "$bin" 2>"$log" | cut -c13-30 | cut -d'"' -f1)
    secs=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$log")
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$log")
    printf '%-14s %-9s %10s %12s\n' "$d" "$outcome" "$secs" "$((kb / 1024))"
    rm -f "$log"
done
