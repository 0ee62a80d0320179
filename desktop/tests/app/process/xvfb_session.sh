# xvfb_session.sh: sourced by the tests that open the real window. Starts a
# private Xvfb server (the display number it picks itself), starts programs on
# it, and stops everything on exit. Every wait is bounded.
#
#   source xvfb_session.sh; xvfb_start; app_start velmor --theme light; window_find "VELMOR Discrete Math"
# A tool that is not installed makes the test show as skipped (status 77, which
# the test's SKIP_RETURN_CODE names), with what is missing.
need_tools() {  # need_tools <program>...
    local missing=()
    for tool in "$@"; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
    ((${#missing[@]} == 0)) && return 0
    echo "SKIP: not installed: ${missing[*]} (packages xvfb, x11-utils, xdotool, imagemagick, tesseract-ocr, xclip, strace)"
    exit 77
}
need_tools Xvfb xdpyinfo xwininfo

work=$(mktemp -d)
xvfb_pid='' app_pid=''

poll() {  # poll <seconds> <command>...: true as soon as the command is, false once the seconds are up
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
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

xvfb_start() {  # xvfb_start [<width>x<height> [resetting]]: the screen's size, 1920x1080 unless given
    # -noreset: the server must not restart when a probing client (xdpyinfo)
    # leaves; "resetting" leaves it out, as Xvfb runs by default.
    local reset=(-noreset)
    [[ ${2:-} == resetting ]] && reset=()
    # A server started before in the same test left its number there: gone
    # first, or it would be read before the new server's shell truncates it.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1920x1080}x24" -nolisten tcp "${reset[@]}" 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    local number
    number=$(tr -dc '0-9' <"$work/display")
    [[ -n $number ]] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
    # No session bus, as on a bare X server: the window opens the same whether
    # or not the desktop that runs the tests has one.
    unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
    # The server named the display; make sure it is this server that answers there.
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    kill -0 "$xvfb_pid" 2>/dev/null && xdpyinfo >/dev/null 2>&1 || { cat "$work/xvfb.log"; fail "Xvfb on $DISPLAY does not answer"; }
}

app_start() {  # app_start <program> <arguments>...
    LIBGL_ALWAYS_SOFTWARE=1 "$@" >"$work/out" 2>"$work/err" </dev/null &
    app_pid=$!
}

# app_quit: asks the program to quit (SIGTERM, which SDL turns into a quit
# event) and expects status 0.
app_quit() {
    kill -TERM "$app_pid"
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after SIGTERM"
    wait "$app_pid"
    local status=$?
    app_pid=''
    [[ $status == 0 ]] || fail "the program ended with status $status"
}

# window_find <title>: waits for the window; sets window_info (xwininfo's text).
window_find() {
    window_info=''
    for _ in $(seq 300); do
        window_info=$(xwininfo -name "$1" 2>/dev/null) && break
        window_info=''
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n $window_info ]] || fail "no window titled '$1' appeared"
}
