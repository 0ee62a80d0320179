#!/bin/sh
# The heavy number-theory requests side by side, in microseconds per request:
# VELMOR's whole compute request (JSON in, check, JSON out) as its benchmark
# programs time it, and the same inputs given bare to PARI/GP and to SymPy.
#   scripts/bench-nt-peers.sh [build directory]
set -eu
build=${1:-build}
exec python3 - "$build" <<'PY'
import json, subprocess, sys

build = sys.argv[1]
S = "999999013262797"  # 31622743 * 31622779
# label, (benchmark program, benchmark name), GP expression, SymPy expression, repetitions
CASES = [
    ("factor 31622743*31622779", ("nt_primes_bench", "prime_factorization/31622743*31622779"),
     f"factor({S})", f"factorint({S})", 200),
    ("factor 9999991*99999989", ("nt_primes_bench", "prime_factorization/9999991*99999989"),
     "factor(999998990000099)", "factorint(999998990000099)", 200),
    ("factor 25000009*39999983", ("nt_primes_bench", "prime_factorization/25000009*39999983"),
     "factor(999999934999847)", "factorint(999999934999847)", 200),
    ("is_prime semiprime", ("nt_primes_bench", "is_prime/31622743*31622779"), f"isprime({S})", f"isprime({S})", 200),
    ("euler_phi semiprime", ("nt_primes_bench", "euler_phi/31622743*31622779"), f"eulerphi({S})", f"totient({S})", 200),
    ("mobius semiprime", ("nt_primes_bench", "mobius/31622743*31622779"), f"moebius({S})", f"mobius({S})", 200),
    ("carmichael_lambda semiprime", ("nt_primes_bench", "carmichael_lambda/31622743*31622779"),
     f"znstar({S}).cyc[1]", f"reduced_totient({S})", 200),
    ("jacobi (1001/semiprime)", ("nt_residues_bench", "run/jacobi_symbol_semiprime"),
     f"kronecker(1001, {S})", f"jacobi_symbol(1001, {S})", 2000),
    ("divisor_functions 963761198400", ("nt_primes_bench", "divisor_functions/963761198400"),
     "my(d = divisors(963761198400)); [#d, vecsum(d)]", "(lambda d: (len(d), sum(d)))(divisors(963761198400))", 50),
    ("prime_counting 5e6", ("nt_primes_bench", "prime_counting/5000000"), "primepi(5000000)", "primepi(5000000)", 30),
    ("nth_prime 300000", ("nt_primes_bench", "nth_prime/300000"), "prime(300000)", "prime(300000)", 30),
    ("cf_sqrt 999999999989", ("nt_euclid_bench", "compute/cf_sqrt_999999999989/iterations:3"),
     "my(d = 999999999989, a0 = sqrtint(d), m = 0, q = 1, a = a0, L = 0); "
     "while(a != 2*a0, m = q*a - m; q = (d - m^2)/q; a = (a0 + m)\\q; L++); L",
     "len(continued_fraction_periodic(0, 1, 999999999989)[1])", 1),
]

def velmor_us(program, name):
    out = subprocess.run([f"{build}/bin/{program}", "--benchmark_format=json",
                          "--benchmark_filter=^" + name.replace("*", "\\*").replace("^", "\\^") + "$"],
                         capture_output=True, text=True).stdout
    for b in json.loads(out)["benchmarks"]:
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        return b["real_time"] * scale
    return float("nan")

def gp_us(expr, k):
    script = f"my(t = getabstime()); for(i = 1, {k}, {expr}); print((getabstime() - t) * 1000.0 / {k});\n"
    try:
        out = subprocess.run(["gp", "-q", "-f", "--default", "parisize=400000000"], input=script,
                             capture_output=True, text=True, timeout=300).stdout.split()
        return float(out[-1])
    except (subprocess.TimeoutExpired, IndexError, ValueError):
        return float("nan")

def sympy_us(expr, k):
    code = ("import time\nfrom sympy import *\nfrom sympy.ntheory.continued_fraction import continued_fraction_periodic\n"
            f"t = time.perf_counter()\nfor _ in range({k}): {expr}\nprint((time.perf_counter() - t) / {k} * 1e6)\n")
    try:
        out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=300).stdout.split()
        return float(out[-1])
    except (subprocess.TimeoutExpired, IndexError, ValueError):
        return float("nan")  # not finished within five minutes

print(f"{'case':34} {'VELMOR':>12} {'PARI/GP':>12} {'SymPy':>12}   (us per request; nan: no answer in 5 min)")
for label, (program, name), gp_expr, sympy_expr, k in CASES:
    v = velmor_us(program, name)
    g = gp_us(gp_expr, k)
    s = sympy_us(sympy_expr, max(1, k // 10))
    print(f"{label:34} {v:12.1f} {g:12.1f} {s:12.1f}", flush=True)
PY
