#!/usr/bin/env bash
# window_start_forks_nothing.sh <velmor program> <expected title>
# Opens the real window under strace on a private Xvfb server with no session
# bus, as on a bare X server (xvfb_session.sh), and checks that the program
# made no copy of itself on the way (a fork: a clone without CLONE_VM). Its
# threads run while the window opens; a copy made beside them inherits the
# locks they hold, and the D-Bus helper that SDL's video start forked so hung
# now and then in the allocator under AddressSanitizer, and the window never
# opened. The threads themselves start only once SDL's video has started, which
# connects to the X server first: no thread comes before that connection. The
# checks read what the program did, not how long it took.
set -u
program=$1 title=$2
source "$(dirname "$0")/xvfb_session.sh"
need_tools strace

xvfb_start
app_start strace -f -qq -e trace=fork,vfork,clone,clone3,connect -o "$work/trace" "$program"
window_find "$title"

# The program is strace's child; strace itself is ended by the program's end.
# Bounds are generous: strace slows the program, and a loaded machine more.
traced=''
found_traced() { traced=$(pgrep -P "$app_pid" | head -n 1) && [[ -n $traced ]]; }
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
poll 60 found_traced || fail "the program under strace was not found"
kill -TERM "$traced"
poll 120 ended || fail "the program did not end after SIGTERM"
wait "$app_pid"
status=$?
app_pid=''
[[ $status == 0 ]] || fail "the program ended with status $status"

threads=$(grep -cE 'clone3?\(.*CLONE_THREAD' "$work/trace")
copies=$(grep -E '(^[0-9]+ +(fork|vfork)\()|(clone3?\()' "$work/trace" | grep -v 'CLONE_VM' || true)
[[ -z $copies ]] || fail "the program forked while its window opened: $copies"
first_connect=$(grep -n -m1 -E 'connect\(.*X11-unix' "$work/trace" | cut -d: -f1)
first_thread=$(grep -n -m1 -E 'clone3?\(.*CLONE_THREAD' "$work/trace" | cut -d: -f1)
[[ -n $first_connect ]] || fail "the program never connected to the X server: $(head -c 2000 "$work/trace")"
[[ -z $first_thread || $first_thread -gt $first_connect ]] ||
    fail "a thread started before SDL's video did: $(sed -n "${first_thread}p" "$work/trace")"
echo "the window opened and closed; $threads threads started, no fork"
