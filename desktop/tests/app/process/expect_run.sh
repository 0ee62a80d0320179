#!/usr/bin/env bash
# expect_run.sh <status> <stdout line> <stderr pattern> <command>...
# Runs the command and checks its exit status, that standard output is exactly
# the given line (nothing at all when it is empty), and that standard error
# is one line matching the shell pattern (is empty when the pattern is empty).
set -u
want_status=$1 want_out=$2 want_err=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$@" >"$work/out" 2>"$work/err" </dev/null
status=$?
out=$(cat "$work/out"; echo x) && out=${out%x}   # keeps trailing newlines
err=$(cat "$work/err")

fail=0
if [[ $status != "$want_status" ]]; then
    echo "exit status $status, expected $want_status"; fail=1
fi
if [[ -z $want_out ]]; then
    [[ -z $out ]] || { echo "standard output should be empty"; fail=1; }
elif [[ $out != "$want_out"$'\n' ]]; then
    echo "standard output differs; expected the line: $want_out"; fail=1
fi
if [[ -z $want_err ]]; then
    [[ -z $err ]] || { echo "standard error should be empty"; fail=1; }
elif [[ $err != $want_err || $err == *$'\n'* ]]; then
    echo "standard error is not one line matching: $want_err"; fail=1
fi
if ((fail)); then
    echo "--- command: $*"
    echo "--- standard output:"; cat "$work/out"
    echo "--- standard error:"; cat "$work/err"
fi
exit $fail
