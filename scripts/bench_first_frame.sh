#!/usr/bin/env bash
# bench_first_frame.sh [runs] [build dir]: starts the real window (on a private
# Xvfb server, software OpenGL) `runs` times and reports the median time from
# process start to the end of the first frame and the resident memory then and
# three seconds later (when the warm-up thread has built the model and the
# question matcher's index).
set -euo pipefail
runs=${1:-7}
build=${2:-build}
bench=$build/bin/velmor_first_frame_bench
[[ -x $bench ]] || { echo "build $bench first"; exit 1; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
unset WAYLAND_DISPLAY
for i in $(seq "$runs"); do
    LIBGL_ALWAYS_SOFTWARE=1 timeout 30 "$bench" >>"$work/runs"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$work/runs" | median; }
echo "runs: $runs"
echo "start to first frame (median): $(field first_frame_ms) ms (from main: $(field since_main_ms) ms)"
echo "resident memory after the first frame (median): $(field rss_first_frame_mb) MB"
echo "resident memory 3 s later (median): $(field rss_after_3s_mb) MB"
