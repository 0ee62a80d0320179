#!/bin/sh
# The heavy real-root searches side by side, in milliseconds per search:
# VELMOR's search within the budget of one request (its real-roots benchmark
# program), and SymPy's real_roots of the same polynomials (every real root,
# exact, with multiplicities).
#   scripts/bench-real-roots-peers.sh [build directory]
set -eu
build=${1:-build}
exec python3 - "$build" <<'PY'
import json, subprocess, sys

build = sys.argv[1]

# The roots as the benchmark program draws them.
def repeated():
    roots, x = [], 12345
    for _ in range(200):
        x = (x * 1103515245 + 12345) & 0x7fffffff
        roots.append(f"{(x >> 8) % 101 - 50}")
    return roots

def close(n):
    return [f"Rational({k}, 10**12)" for k in range(1, n + 1)]

# label, benchmark name, roots (SymPy expressions)
CASES = [
    ("200 integer roots in [-50, 50], repeats", "BM_RepeatedIntegerRoots", repeated()),
    ("60 roots 1e-12 apart", "BM_CloseRationalRoots/60", close(60)),
    ("100 roots 1e-12 apart", "BM_CloseRationalRoots/100", close(100)),
    ("200 roots 1e-12 apart", "BM_CloseRationalRoots/200", close(200)),
]

def velmor_ms(name):
    out = subprocess.run([f"{build}/bin/real_roots_bench", "--benchmark_format=json",
                          "--benchmark_filter=^" + name + "$"], capture_output=True, text=True).stdout
    for b in json.loads(out)["benchmarks"]:
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        return b["real_time"] * scale, b.get("label", "")
    return float("nan"), ""

def sympy_ms(roots):
    code = ("import time\nfrom sympy import Poly, Rational, real_roots, symbols\nx = symbols('x')\n"
            f"p = Poly(1, x)\nfor r in [{', '.join(roots)}]: p = p * Poly(x - r, x)\n"
            "t = time.perf_counter()\nfound = real_roots(p)\n"
            "print((time.perf_counter() - t) * 1e3, len(set(found)))\n")
    try:
        out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=300).stdout.split()
        return float(out[0]), out[1]
    except (subprocess.TimeoutExpired, IndexError, ValueError):
        return float("nan"), ""  # not finished within five minutes

print(f"{'case':42} {'VELMOR':>10}            {'SymPy':>10}   (ms per search; nan: no answer in 5 min)")
for label, name, roots in CASES:
    v, verdict = velmor_ms(name)
    s, distinct = sympy_ms(roots)
    print(f"{label:42} {v:10.1f} {verdict:9} {s:10.1f} {distinct + ' roots' if distinct else ''}", flush=True)
PY
