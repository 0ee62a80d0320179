#!/usr/bin/env bash
# bench-cold-question.sh [runs] OLD_DM_JSON NEW_DM_JSON [question]: asks one
# question of a fresh process of each build `runs` times, the two taking turns
# so that a machine whose load changes during the run weighs on both alike, and
# reports the least and the median processor time (user and system) and page
# faults of each: what the first question costs, the model read and the
# documented forms and the ask index built (and, for a question with a word to
# judge, the spelling dictionary read).
set -euo pipefail
runs=${1:-11}
old=$2 new=$3
question=${4:-Is 97 prime?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' "$question" >"$work/question"
for i in $(seq "$runs"); do
    for side in old new; do
        program=$old
        [[ $side == new ]] && program=$new
        /usr/bin/time -f '%U %S %R' -o "$work/time" "$program" --ask <"$work/question" >/dev/null
        awk '{ printf "%d %d\n", ($1 + $2) * 1000, $3 }' "$work/time" >>"$work/$side"
    done
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "runs: $runs (load average $(cut -d' ' -f1-3 /proc/loadavg)), question: $question"
for side in old new; do
    echo "$side: processor time least $(cut -d' ' -f1 "$work/$side" | sort -n | head -1) ms," \
        "median $(cut -d' ' -f1 "$work/$side" | median) ms; page faults (median) $(cut -d' ' -f2 "$work/$side" | median)"
done
