#!/bin/sh
# Two builds of dm-json given the same questions in words: every reply must be
# the same text, byte for byte. The questions: every documented question and
# template of every topic, every question of the wording tables (the first
# string of each table row), and the questions as people type them that the
# question benchmark asks (discrete-math/bench/natural_questions.txt). A
# sample also goes through --search, which ranks over the same index. The
# first ten differences are shown; with --all, every one (to look at each
# reply a change of the reader meant to change). With --without KEY, the
# replies are compared without that member (--without account compares what a
# reply says, not the account it gives of the question).
#   scripts/diff-ask-replies.sh [--all] [--without KEY] OLD_DM_JSON NEW_DM_JSON
set -eu
shown=10
without=""
while :; do
  case "${1:-}" in
    --all) shown=all; shift ;;
    --without) without="$2"; shift 2 ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || { echo "usage: $0 [--all] OLD_DM_JSON NEW_DM_JSON" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
exec python3 - "$1" "$2" "$root" "$shown" "$without" <<'PY'
import glob, json, re, sys

old, new, root = sys.argv[1], sys.argv[2], sys.argv[3]
shown = None if sys.argv[4] == "all" else int(sys.argv[4])
without = tuple(k for k in sys.argv[5].split(",") if k)
questions = []
for path in sorted(glob.glob(f"{root}/discrete-math/data/topics/*.json")):
    for cap in json.load(open(path))["capabilities"]:
        proc = cap["procedure"]
        questions += proc.get("questions", []) + proc.get("templates", [])
row = re.compile(r'\{\s*"((?:[^"\\\n]|\\.)*)"\s*,')
for path in sorted(glob.glob(f"{root}/discrete-math/tests/model/**/*wording*_test.cpp", recursive=True)):
    for text in row.findall(open(path).read()):
        questions.append(bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8"))
with open(f"{root}/discrete-math/bench/natural_questions.txt", encoding="utf-8") as natural:
    questions += [line.rstrip("\n") for line in natural if line.strip()]
questions = [q for q in questions if "\n" not in q]
sample = questions[::7]

sys.path.insert(0, f"{root}/scripts")
from diff_replies import compare

sys.exit(compare(old, new, ((["--ask"], questions), (["--search", "8"], sample)), "questions", shown, without))
PY
