#!/usr/bin/env python3
"""Writes ode_oracle.jsonl: random cases of the differential-equation routines
with answers computed independently of the engine, by mpmath's matrix
exponential at 50 digits.

Run offline (python3 make_ode_oracle.py > ode_oracle.jsonl); the tests only
read the stored answers. Each line is one JSON object:

  {"routine": "inverse_laplace", "F": text, "t": t, "f": v, "poles": [[re, im], ...]}
      f(t) for the rational F(s) = N/D, as c^T e^{Ct} b of the companion
      realisation of N/D in lowest terms; the roots of D's square-free part
      by mpmath.polyroots, real ones ascending, then complex ones by real part
      with the upper of a conjugate pair first
  {"routine": "linear_system_solution", "A": rows, "x0": x0, "t": t, "x": [...] | "lost"}
      e^{At} x0; "lost" where a component is below 1e-6 of the sum of the
      magnitudes of the terms that make it up (cases near that line are left out)

Every number is written with 20 significant digits.
"""
import json
import random

import mpmath
import sympy as sp

SEED = 20240802
S = sp.symbols("s")
mpmath.mp.dps = 50


def num(v):
    return mpmath.nstr(mpmath.mpf(v), 20)


def random_factor(rng):
    if rng.random() < 0.5:
        return S - sp.Rational(rng.randint(-6, 2), rng.choice([1, 2]))
    a = sp.Rational(rng.randint(-4, 2), 2)
    b = rng.randint(1, 3)
    return (S - a) ** 2 + b * b


def random_rational(rng):
    factors = []
    while sum(sp.degree(f, S) for f in factors) < rng.randint(1, 6):
        f = random_factor(rng)
        factors.append(f ** rng.choice([1, 1, 1, 2]))
    D = sp.Mul(*factors)
    n = sp.degree(sp.expand(D), S)
    N = sum(rng.randint(-3, 3) * S**k for k in range(rng.randint(1, n)))
    if N == 0:
        N = sp.Integer(1)
    return N, D


def inverse_laplace_value(N, D, t):
    F = sp.cancel(N / D)
    num_poly = sp.Poly(sp.numer(F), S)
    den_poly = sp.Poly(sp.denom(F), S)
    lead = den_poly.LC()
    d = [mpmath.mpf(sp.Rational(c) / lead) for c in den_poly.all_coeffs()]
    nc = [mpmath.mpf(sp.Rational(c) / lead) for c in num_poly.all_coeffs()]
    n = len(d) - 1
    # controllable canonical form: x' = C x + b u, y = c^T x
    C = mpmath.zeros(n, n)
    for i in range(n - 1):
        C[i, i + 1] = 1
    for j in range(n):
        C[n - 1, j] = -d[n - j]
    b = mpmath.zeros(n, 1)
    b[n - 1] = 1
    c = [mpmath.mpf(0)] * n
    for k, coeff in enumerate(reversed(nc)):
        c[k] = coeff
    x = mpmath.expm(C * t) * b
    value = sum(c[k] * x[k] for k in range(n))
    square_free = den_poly.sqf_part()
    roots = mpmath.polyroots([mpmath.mpf(sp.Rational(c)) for c in square_free.all_coeffs()], maxsteps=500,
                             extraprec=200)
    reals = sorted(mpmath.re(r) for r in roots if abs(mpmath.im(r)) < mpmath.mpf(10) ** -30)
    distinct_reals = []
    for r in reals:
        if not distinct_reals or abs(r - distinct_reals[-1]) > mpmath.mpf(10) ** -20:
            distinct_reals.append(r)
    complexes = []
    for r in roots:
        if abs(mpmath.im(r)) >= mpmath.mpf(10) ** -30 and all(abs(r - z) > mpmath.mpf(10) ** -20 for z in complexes):
            complexes.append(r)
    complexes.sort(key=lambda z: (round(float(mpmath.re(z)), 9), -float(mpmath.im(z))))
    poles = [[num(r), "0"] for r in distinct_reals] + [[num(mpmath.re(z)), num(mpmath.im(z))] for z in complexes]
    return value, poles


def laplace_cases(rng, count):
    made = 0
    while made < count:
        N, D = random_rational(rng)
        t = rng.choice([0, 0.25, 0.5, 1, 1.5, 2, 3])
        value, poles = inverse_laplace_value(N, D, t)
        if abs(value) < 1e-8:
            continue  # near a zero of f: the routine may rightly refuse
        made += 1
        yield {"routine": "inverse_laplace", "F": sp.sstr(N / D), "t": t, "f": num(value), "poles": poles}


def system_case(A, x0, t):
    n = len(A)
    E = mpmath.expm(mpmath.matrix(A) * t)
    x = [sum(E[i, j] * x0[j] for j in range(n)) for i in range(n)]
    rowabs = [sum(abs(E[i, j] * x0[j]) for j in range(n)) for i in range(n)]
    ratios = [abs(x[i]) / rowabs[i] for i in range(n) if rowabs[i] != 0]
    if any(1e-9 < r < 1e-3 for r in ratios):
        return None  # too close to the cancellation line to say which side it falls
    lost = any(r <= 1e-9 for r in ratios)
    return {"routine": "linear_system_solution", "A": A, "x0": x0, "t": t,
            "x": "lost" if lost else [num(v) for v in x]}


def system_cases(rng, count):
    made = 0
    while made < count:
        n = rng.randint(1, 6)
        A = [[rng.choice([0, 0, rng.randint(-3, 3), rng.randint(-6, 6) / 2]) for _ in range(n)] for _ in range(n)]
        if rng.random() < 0.3:  # stiff
            A = [[8 * a for a in row] for row in A]
        case = system_case(A, [rng.randint(-3, 3) for _ in range(n)], rng.choice([0, 0.5, 1, 1.5, 2, 4]))
        if case:
            made += 1
            yield case


def cancelling_cases(rng, count):
    """[[a, b], [b, a]] started on the eigenvector (1, -1): x = e^{(a-b)t} (1, -1)
    out of terms near e^{(a+b)t}, lost once 2bt passes about 21."""
    made = 0
    while made < count:
        a, b = rng.randint(-3, 3), rng.randint(1, 12)
        case = system_case([[a, b], [b, a]], [1, -1], rng.choice([0.5, 1, 2, 4]))
        if case:
            made += 1
            yield case


def main():
    rng = random.Random(SEED)
    for case in list(laplace_cases(rng, 60)) + list(system_cases(rng, 60)) + list(cancelling_cases(rng, 16)):
        print(json.dumps(case))


if __name__ == "__main__":
    main()
