#!/bin/sh
# The heavy modular requests side by side, in milliseconds per request:
# VELMOR's whole compute request (JSON in, body, check, JSON out) as its
# benchmark program times it, and PARI/GP's cold run of the same question (a
# fresh gp process, the first call timed inside it), best of three processes.
#   scripts/bench-modular-peers.sh [build directory]
set -eu
build=${1:-build}
exec python3 - "$build" <<'PY'
import json, subprocess, sys

build = sys.argv[1]
# label, benchmark name, GP expression
CASES = [
    ("discrete_log 2^x, p = 999999999989", "BM_Heavy/0/iterations:3",
     "znlog(Mod(499999999995, 999999999989), Mod(2, 999999999989))"),
    ("discrete_log 7^x, safe p = 999999999959", "BM_Heavy/5/iterations:3",
     "znlog(Mod(428571428554, 999999999959), Mod(7, 999999999959))"),
    ("primitive_root 999999999959", "BM_Heavy/2/iterations:3", "znprimroot(999999999959)"),
    ("multiplicative_order 2 mod 999999999994883", "BM_Heavy/3/iterations:3",
     "znorder(Mod(2, 999999999994883))"),
]

def velmor_ms(name):
    out = subprocess.run([f"{build}/bin/modular_arithmetic_bench", "--benchmark_format=json",
                          "--benchmark_filter=^" + name + "$"], capture_output=True, text=True).stdout
    try:
        benchmarks = json.loads(out)["benchmarks"]
    except ValueError:
        return float("nan")  # no such benchmark in this build
    for b in benchmarks:
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[b["time_unit"]]
        return b["real_time"] * scale
    return float("nan")

def gp_cold_ms(expr):
    best = float("nan")
    for _ in range(3):
        script = f"my(t = getabstime()); {expr}; print(getabstime() - t);\n"
        try:
            out = subprocess.run(["gp", "-q", "-f"], input=script, capture_output=True, text=True, timeout=300).stdout.split()
            ms = float(out[-1])
            best = ms if best != best else min(best, ms)
        except (FileNotFoundError, subprocess.TimeoutExpired, IndexError, ValueError):
            pass
    return best

print(f"{'case':44} {'VELMOR':>9} {'PARI/GP':>9}   (ms per request; PARI cold, best of 3)")
for label, name, gp_expr in CASES:
    print(f"{label:44} {velmor_ms(name):9.1f} {gp_cold_ms(gp_expr):9.1f}", flush=True)
PY
