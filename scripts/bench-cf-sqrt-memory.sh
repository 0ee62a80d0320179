#!/bin/sh
# Peak memory, CPU time (user + system) and wall time of cf_sqrt near the top
# of its range, one process per request: d = 999999999989 (1103497 terms),
# 999999999601 (1960302 terms), 999999998761 (2622199 terms), 999999989179
# (3560250 terms, the longest period found near 10**12) and 999999999961. Each d
# through dm-json (JSON in, JSON out), through an older dm-json when one is
# given, and through PARI/GP when gp is installed: the same recurrence in a
# plain loop that keeps the period in a list. Then the window's path (a compute
# job until its result arrives on the result channel: answer read back, value
# line, explanation, figures), with the time the page would show. On a loaded
# machine the CPU time is the steadier figure.
#   scripts/bench-cf-sqrt-memory.sh [build/bin/dm-json [velmor_compute_path_bench [older dm-json]]]
set -eu
bin=${1:-build/bin/dm-json}
window=${2:-$(dirname "$bin")/velmor_compute_path_bench}
before=${3:-}
# Runs "$@" with the request on standard input; prints outcome, wall, CPU and peak MB.
measure() {
    request=$1
    shift
    log=$(mktemp)
    outcome=$(echo "$request" | /usr/bin/time -v "$@" 2>"$log" | cut -c13-30 | cut -d'"' -f1 | cut -d' ' -f1)
    secs=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$log")
    cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { printf "%.2f", s }' "$log")
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$log")
    printf '%-9s %10s %10s %12s\n' "$outcome" "$secs" "$cpu" "$((kb / 1024))"
    rm -f "$log"
}
printf '%-14s %-8s %-9s %10s %10s %12s\n' d run outcome seconds cpu_s peak_MB
for d in 999999999989 999999999601 999999998761 999999989179 999999999961; do
    request="{\"key\":\"cf_sqrt\",\"inputs\":{\"d\":$d}}"
    if [ -n "$before" ]; then
        printf '%-14s %-8s ' "$d" before
        measure "$request" "$before"
    fi
    printf '%-14s %-8s ' "$d" dm-json
    measure "$request" "$bin"
    if command -v gp >/dev/null 2>&1; then
        printf '%-14s %-8s ' "$d" PARI/GP
        # The period's length stands where dm-json's reply has its outcome.
        measure "my(d = $d, a0 = sqrtint(d), m = 0, q = 1, a = a0, L = List()); \
while(a != 2*a0, m = q*a - m; q = (d - m^2)/q; a = (a0 + m)\\q; listput(L, a)); \
print(\"xxxxxxxxxxxx\", #L)" gp -q -f
    fi
done
[ -x "$window" ] || exit 0
echo "the window's path:"
for d in 999999999989 999999999601 999999998761 999999989179 999999999961; do
    printf '%-14s ' "$d"
    /usr/bin/time -f '  cpu %U + %S s' "$window" cf_sqrt "d=$d" 2>&1 | tr '\n' ' '
    echo
done
