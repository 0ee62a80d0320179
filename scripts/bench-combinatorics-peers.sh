#!/bin/sh
# The heavy combinatorics requests side by side, in microseconds per request:
# VELMOR's whole compute request (JSON in, body, check, JSON out) as its
# benchmark program times it, and the same numbers asked bare of PARI/GP, SymPy
# and plain Python (the body's own recurrence in Python integers and fractions).
#   scripts/bench-combinatorics-peers.sh [build directory]
set -eu
build=${1:-build}
exec python3 - "$build" <<'PY'
import json, subprocess, sys

build = sys.argv[1]
# label, benchmark name, GP expression, SymPy expression, plain Python statement, repetitions
CASES = [
    ("integer_partitions p(2000)", "compute/integer_partitions_2000",
     "numbpart(2000)", "npartitions(2000)",
     "p = [1] + [0] * 2000\n"
     "for m in range(1, 2001):\n"
     "    t, k = 0, 1\n"
     "    while k * (3 * k - 1) // 2 <= m:\n"
     "        s = 1 if k % 2 else -1\n"
     "        t += s * p[m - k * (3 * k - 1) // 2]\n"
     "        if k * (3 * k + 1) // 2 <= m: t += s * p[m - k * (3 * k + 1) // 2]\n"
     "        k += 1\n"
     "    p[m] = t", 20),
    ("bell B(200)", "compute/bell_200",
     "sum(k = 0, 200, stirling(200, k, 2))", "bell(200)",
     "row = [1]\n"
     "for _ in range(200):\n"
     "    new = [row[-1]]\n"
     "    for x in row: new.append(new[-1] + x)\n"
     "    row = new", 20),
    ("bernoulli B_200", "compute/bernoulli_200",
     "bernfrac(200)", "bernoulli(200)",
     "from fractions import Fraction\nfrom math import comb\n"
     "B = [Fraction(1)]\n"
     "for m in range(1, 201): B.append(-sum(comb(m + 1, k) * B[k] for k in range(m)) / (m + 1))", 10),
    ("partitions_distinct q(1000)", "compute/partitions_distinct_1000",
     "polcoef(prod(k = 1, 1000, 1 + x^k + O(x^1001)), 1000)", "None",
     "w = [1] + [0] * 1000\n"
     "for part in range(1, 1001):\n"
     "    for s in range(1000, part - 1, -1): w[s] += w[s - part]", 20),
    ("stars_and_bars 2000 into 50", "compute/stars_and_bars_2000_50",
     "binomial(2049, 49)", "binomial(2049, 49)", "from math import comb\ncomb(2049, 49)", 200),
]

def velmor_us(name):
    out = subprocess.run([f"{build}/bin/combinatorics_bench", "--benchmark_format=json",
                          "--benchmark_filter=^" + name + "$"], capture_output=True, text=True).stdout
    for b in json.loads(out)["benchmarks"]:
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        return b["real_time"] * scale
    return float("nan")

def gp_us(expr):
    # Repeated for at least half a second: getabstime() counts whole milliseconds.
    script = (f"my(t = getabstime(), k = 0); until(getabstime() - t >= 500, {expr}; k++); "
              f"print((getabstime() - t) * 1000.0 / k);\n")
    try:
        out = subprocess.run(["gp", "-q", "-f", "--default", "parisize=400000000"], input=script,
                             capture_output=True, text=True, timeout=300).stdout.split()
        return float(out[-1])
    except (FileNotFoundError, subprocess.TimeoutExpired, IndexError, ValueError):
        return float("nan")

def python_us(setup, body, k):
    code = (f"import time\n{setup}\ndef run():\n" + "".join("    " + line + "\n" for line in body.splitlines()) +
            f"t = time.perf_counter()\nfor _ in range({k}): run()\nprint((time.perf_counter() - t) / {k} * 1e6)\n")
    try:
        out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=300).stdout.split()
        return float(out[-1])
    except (subprocess.TimeoutExpired, IndexError, ValueError):
        return float("nan")

print(f"{'case':30} {'VELMOR':>10} {'PARI/GP':>10} {'SymPy':>10} {'Python':>10}   (us per request; nan: no figure)")
for label, name, gp_expr, sympy_expr, python_body, k in CASES:
    v = velmor_us(name)
    g = gp_us(gp_expr)
    s = python_us("from sympy import *", sympy_expr, k) if sympy_expr != "None" else float("nan")
    p = python_us("", python_body, k)
    print(f"{label:30} {v:10.1f} {g:10.1f} {s:10.1f} {p:10.1f}", flush=True)
PY
