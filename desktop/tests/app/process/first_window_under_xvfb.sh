#!/usr/bin/env bash
# first_window_under_xvfb.sh <velmor program> <expected title> <screen WxH> <expected inner WxH+X+Y>
# Opens the real window on a private Xvfb server whose screen is the given size
# (no window manager runs there, so the whole screen is free for windows) and
# checks where the first window opens: inside the screen, the size asked for
# where it fits, else the screen's size, never below the minimum.
set -u
program=$1 title=$2 screen=$3 expected=$4
source "$(dirname "$0")/xvfb_session.sh"

xvfb_start "$screen"
app_start "$program"
window_find "$title"

field() { sed -n "s/^ *$1: *//p" <<<"$window_info"; }
got="$(field Width)x$(field Height)+$(field 'Absolute upper-left X')+$(field 'Absolute upper-left Y')"
[[ $got == "$expected" ]] || fail "on a $screen screen the window is $got, expected $expected"

app_quit
echo "on a $screen screen the window opened as $got"
