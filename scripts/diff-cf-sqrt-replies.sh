#!/bin/sh
# Two builds of dm-json given the same cf_sqrt requests (and pell_equation, which
# expands √d through it): every reply must be the same text, byte for byte.
# The requests: every d from -3 to 5000, squares and their neighbours up to the
# top of the range, seeded d up to 10**12, the longest periods near the top, the
# range's edges and inputs that are refused. The figures mode repeats a sample,
# as the window would draw the answers.
#   scripts/diff-cf-sqrt-replies.sh OLD_DM_JSON NEW_DM_JSON
set -eu
[ $# -eq 2 ] || { echo "usage: $0 OLD_DM_JSON NEW_DM_JSON" >&2; exit 2; }
exec python3 - "$1" "$2" "$(cd "$(dirname "$0")" && pwd)" <<'PY'
import random, sys

old, new, scripts = sys.argv[1], sys.argv[2], sys.argv[3]
rng = random.Random(35)
ds = list(range(-3, 5001))
for k in [2, 3, 10, 99, 1000, 31622, 65535, 65536, 99999, 999998, 999999] + [rng.randint(2, 10**6 - 1) for _ in range(40)]:
    ds += [k * k - 1, k * k, k * k + 1, k * k + 2, k * k + k, k * k + 2 * k]
ds += [rng.randint(2, 10**12) for _ in range(300)]
ds += [rng.randint(10**12 - 10**7, 10**12) for _ in range(40)]
longest = [999999998761, 999999999989, 999999999601, 999999989179, 999999999961, 999999999997]
ds += longest + [10**12 - 1, 10**12, 10**12 + 1, 2**40, 2**63 - 1, -(2**63), 10**30]
requests = [f'{{"key":"cf_sqrt","inputs":{{"d":{d}}}}}' for d in ds]
requests += [f'{{"key":"pell_equation","inputs":{{"d":{d}}}}}' for d in range(-1, 1003)]
requests += ['{"key":"cf_sqrt","inputs":{"d":2.5}}', '{"key":"cf_sqrt","inputs":{"d":"7"}}',
             '{"key":"cf_sqrt","inputs":{"d":true}}', '{"key":"cf_sqrt","inputs":{"d":null}}',
             '{"key":"cf_sqrt","inputs":{"d":7.0}}', '{"key":"cf_sqrt","inputs":{"d":1e12}}',
             '{"key":"cf_sqrt","inputs":{}}', '{"key":"cf_sqrt","inputs":{"d":[7]}}']
sample = [f'{{"key":"cf_sqrt","inputs":{{"d":{d}}}}}' for d in list(range(0, 200)) + longest[:3]]

sys.path.insert(0, scripts)
from diff_replies import compare

sys.exit(compare(old, new, (([], requests), (["--figures"], sample)), "requests"))
PY
