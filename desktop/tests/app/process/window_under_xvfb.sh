#!/usr/bin/env bash
# window_under_xvfb.sh <velmor program> <expected title>
# Opens the real window on a private Xvfb server and checks what the X server
# sees: the title, the inner size 1320 x 860, the minimum size 760 x 520, the
# class "velmor-discrete-math" and a 256 x 256 icon. Then asks the program to
# quit and expects status 0.
set -u
program=$1 title=$2
source "$(dirname "$0")/xvfb_session.sh"
need_tools xprop

xvfb_start
app_start "$program"
window_find "$title"

width=$(sed -n 's/^ *Width: *//p' <<<"$window_info")
height=$(sed -n 's/^ *Height: *//p' <<<"$window_info")
[[ $width == 1320 && $height == 860 ]] || fail "the window is ${width} x ${height}, expected 1320 x 860"

props=$(xprop -name "$title" WM_CLASS WM_NORMAL_HINTS 2>&1)
grep -q 'WM_CLASS(STRING) = "velmor-discrete-math", "velmor-discrete-math"' <<<"$props" ||
    fail "the class is not velmor-discrete-math: $props"
grep -q 'minimum size: 760 by 520' <<<"$props" || fail "the minimum size is not 760 by 520: $props"
# xprop reads at most -len bytes of a property: the icon is 2 + 256 * 256 longs.
icon=$(xprop -len 2000000 -name "$title" _NET_WM_ICON 2>&1 | head -c 200)
grep -q 'Icon (256 x 256)' <<<"$icon" || fail "no 256 x 256 icon: $icon"

app_quit
echo "window '$title' ${width} x ${height} opened and closed"
