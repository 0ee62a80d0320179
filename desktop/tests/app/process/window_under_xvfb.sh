#!/usr/bin/env bash
# window_under_xvfb.sh <velmor program> <expected title>
# Opens the real window on a private Xvfb server and checks what the X server
# sees: the title, the inner size 1320 x 860, the minimum size 760 x 520, the
# class "velmor-discrete-math" and a 256 x 256 icon. Then asks the program to
# quit (SIGTERM, which SDL turns into a quit event) and expects status 0.
# Every wait is bounded; Xvfb and the program are always stopped.
set -u
program=$1 title=$2
work=$(mktemp -d)
xvfb_pid='' app_pid=''

stop() {  # stop <pid>: TERM, then KILL if it lingers
    local pid=$1
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
}
cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [[ -s $work/err ]] && { echo "--- the program's standard error:"; cat "$work/err"; }
    exit 1
}

# Xvfb chooses a free display number itself and writes it once it accepts clients.
# -noreset: the server must not restart when a probing client (xdpyinfo) leaves.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
number=$(tr -dc '0-9' <"$work/display")
[[ -n $number ]] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
# The server named the display; make sure it is this server that answers there.
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
kill -0 "$xvfb_pid" 2>/dev/null && xdpyinfo >/dev/null 2>&1 || { cat "$work/xvfb.log"; fail "Xvfb on $DISPLAY does not answer"; }

LIBGL_ALWAYS_SOFTWARE=1 "$program" >"$work/out" 2>"$work/err" </dev/null &
app_pid=$!

info=''
for _ in $(seq 300); do
    info=$(xwininfo -name "$title" 2>/dev/null) && break
    info=''
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -n $info ]] || fail "no window titled '$title' appeared"

width=$(sed -n 's/^ *Width: *//p' <<<"$info")
height=$(sed -n 's/^ *Height: *//p' <<<"$info")
[[ $width == 1320 && $height == 860 ]] || fail "the window is ${width} x ${height}, expected 1320 x 860"

props=$(xprop -name "$title" WM_CLASS WM_NORMAL_HINTS 2>&1)
grep -q 'WM_CLASS(STRING) = "velmor-discrete-math", "velmor-discrete-math"' <<<"$props" ||
    fail "the class is not velmor-discrete-math: $props"
grep -q 'minimum size: 760 by 520' <<<"$props" || fail "the minimum size is not 760 by 520: $props"
# xprop reads at most -len bytes of a property: the icon is 2 + 256 * 256 longs.
icon=$(xprop -len 2000000 -name "$title" _NET_WM_ICON 2>&1 | head -c 200)
grep -q 'Icon (256 x 256)' <<<"$icon" || fail "no 256 x 256 icon: $icon"

kill -TERM "$app_pid"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after SIGTERM"
wait "$app_pid"
status=$?
app_pid=''
[[ $status == 0 ]] || fail "the program ended with status $status"
echo "window '$title' ${width} x ${height} opened and closed"
