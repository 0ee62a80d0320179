#!/usr/bin/env bash
# window_on_resetting_display.sh <velmor program> <expected title> <starts>
# An X server started without -noreset (Xvfb's default) resets as its last
# client leaves and closes the connections made meanwhile. A script that probes
# the display and then starts the program lands in that moment now and then:
# 1 start in 30 exited with "no X11 or Wayland display is available" although
# the display was up. Here every start comes right after a probe that leaves
# the server without a client, and each must open the window.
set -u
program=$1 title=$2 starts=$3
source "$(dirname "$0")/xvfb_session.sh"

xvfb_start 1280x800 resetting
for i in $(seq "$starts"); do
    xdpyinfo >/dev/null 2>&1 || true  # the server resets as this client leaves, while the program starts
    app_start "$program"
    window_find "$title"  # fails with the program's message when it gave up
    app_quit
done
echo "the window opened $starts times on a display that resets as its clients leave"
