#!/usr/bin/env bash
# expect_selftest.sh <status> <verdict> <stderr> <command>...
# Runs a self-test and checks its exit status, the shape of its report (the
# header first, the table header, a row per model, the ASK and MATH lines, the
# SUMMARY line last, ending with "=> <verdict>") and that standard error is
# exactly the given text (empty when it is empty).
set -u
want_status=$1 want_verdict=$2 want_err=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$@" >"$work/out" 2>"$work/err" </dev/null
status=$?
mapfile -t lines <"$work/out"
err=$(cat "$work/err")

fail=0
check() {  # check <description> <line> <extended regex>
    [[ $2 =~ $3 ]] || { echo "$1 does not match /$3/: $2"; fail=1; }
}
if [[ $status != "$want_status" ]]; then
    echo "exit status $status, expected $want_status"; fail=1
fi
n=${#lines[@]}
if ((n < 6)); then
    echo "the report has $n lines"; fail=1
else
    check "the header" "${lines[0]}" '^VELMOR Discrete Math 1\.2\.0 self-test: 1 models$'
    [[ ${lines[1]} == "model                       caps  solved  figures  explain        ms" ]] ||
        { echo "the table header differs: ${lines[1]}"; fail=1; }
    check "the row" "${lines[2]}" '^discrete_math {14} {0,4}[0-9]+ {0,6} [0-9]+ {0,7} [0-9]+ {0,7} [0-9]+ {0,8} [0-9]+$'
    check "the ASK line" "${lines[n - 3]}" '^ASK example_questions=[0-9]+ read_as_own_capability=[0-9]+ \([0-9]+\.[0-9]%\) own_in_top6=[0-9]+ \([0-9]+\.[0-9]%\)$'
    check "the MATH line" "${lines[n - 2]}" '^MATH formulas=[0-9]+ typeset=[0-9]+ \([0-9]+\.[0-9]{2}%\) shown_as_text=[0-9]+ conditions=[0-9]+ conditions_with_typeset_math=[0-9]+ failed=[0-9]+$'
    check "the SUMMARY line" "${lines[n - 1]}" "^SUMMARY models=1 capabilities=[0-9]+ solved=[0-9]+ not_answered=[0-9]+ crashed=[0-9]+ figures=[0-9]+ \\(capabilities with figures [0-9]+\\) figures_not_drawn=[0-9]+ explained=[0-9]+ slowest=[0-9]+ms \\([^)]*\\) total=[0-9]+\\.[0-9]s threads=[1-8] => ${want_verdict}\$"
fi
if [[ $err != "$want_err" ]]; then
    echo "standard error differs; expected: $want_err"; fail=1
fi
if ((fail)); then
    echo "--- command: $*"
    echo "--- standard output:"; cat "$work/out"
    echo "--- standard error:"; cat "$work/err"
fi
exit $fail
