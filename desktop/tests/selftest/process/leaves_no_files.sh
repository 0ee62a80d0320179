#!/usr/bin/env bash
# leaves_no_files.sh <velmor program>
# The figure rasteriser's font files leave nothing in the temporary directory:
# not while the program runs, not after a self-test that ends normally, and not
# after one killed as soon as its fonts are in place (a killed process runs no
# clean-up of its own).
set -u
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; ls -laR "$tmp"; exit 1; }
leftovers() { find "$tmp" -mindepth 1 | head -5; }

# Killed once the faces are placed: as files it holds open, or as files in a folder.
TMPDIR=$tmp "$program" --selftest >/dev/null 2>&1 </dev/null &
pid=$!
placed=''
for _ in $(seq 600); do
    if ls -l "/proc/$pid/fd" 2>/dev/null | grep -q 'DejaVuSansMono.ttf' ||
        [[ -n $(find "$tmp" -name DejaVuSansMono.ttf 2>/dev/null) ]]; then
        placed=1
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[[ -n $placed ]] || { kill -9 "$pid" 2>/dev/null; fail "the self-test never placed its fonts"; }
[[ -z $(leftovers) ]] || { kill -9 "$pid"; fail "files in the temporary directory while the program runs"; }
kill -9 "$pid"
wait "$pid" 2>/dev/null
[[ -z $(leftovers) ]] || fail "a killed self-test left files behind"

# A normal run.
TMPDIR=$tmp "$program" --selftest >/dev/null 2>&1 </dev/null
[[ -z $(leftovers) ]] || fail "a finished self-test left files behind"
echo "no font files left in the temporary directory"
