#!/usr/bin/env bash
# bench_first_frame.sh [runs] [build dir]: starts the real window (on a private
# Xvfb server, software OpenGL) `runs` times, each run beside the platform's
# floor (a bare SDL window whose OpenGL context clears and swaps once), and
# reports the medians of both: time from process start to the end of the first
# frame and resident memory then, the application's time from its first frame
# to its second (it completes its font bakes in between), and its memory three
# seconds later (when the warm-up thread has built the model and the question
# matcher's index). The two programs take turns, so a machine whose load changes during
# the run weighs on both alike.
set -euo pipefail
runs=${1:-7}
build=${2:-build}
bench=$build/bin/velmor_first_frame_bench
floor=$build/bin/velmor_first_frame_floor
for program in "$bench" "$floor"; do
    [[ -x $program ]] || { echo "build $program first"; exit 1; }
done
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
unset WAYLAND_DISPLAY
for i in $(seq "$runs"); do
    LIBGL_ALWAYS_SOFTWARE=1 timeout 30 "$floor" >>"$work/floor"
    LIBGL_ALWAYS_SOFTWARE=1 timeout 30 "$bench" >>"$work/app"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$work/$1" | median; }
app_ms=$(field app first_frame_ms) floor_ms=$(field floor first_frame_ms)
app_mb=$(field app rss_first_frame_mb) floor_mb=$(field floor rss_first_frame_mb)
echo "runs: $runs (load average $(cut -d' ' -f1-3 /proc/loadavg))"
echo "start to first frame (median): $app_ms ms (from main: $(field app since_main_ms) ms); floor $floor_ms ms;" \
    "ratio $(awk -v a="$app_ms" -v f="$floor_ms" 'BEGIN { printf "%.2f", a / f }')"
echo "resident memory after the first frame (median): $app_mb MB; floor $floor_mb MB;" \
    "above the floor $(awk -v a="$app_mb" -v f="$floor_mb" 'BEGIN { printf "%.1f", a - f }') MB"
echo "first frame to the second, the fonts completed in between (median): $(field app second_frame_after_ms) ms"
echo "resident memory 3 s later (median): $(field app rss_after_3s_mb) MB"
