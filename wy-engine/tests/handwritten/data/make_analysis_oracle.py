#!/usr/bin/env python3
"""Writes analysis_oracle.jsonl: random cases of the analysis routines with the
answers of mpmath and SymPy, computed independently of the engine.

Run offline (python3 make_analysis_oracle.py > analysis_oracle.jsonl); the
tests only read the stored answers. Each line is one JSON object:

  {"routine": "quad", "f": text, "a": a, "b": b, "value": v}
      the integral of f(x) over [a, b] (mpmath at 40 digits)
  {"routine": "improper_integral", "f": text, "a": a, "value": v}
      the integral over [a, infinity) of an integrand that decays fast
  {"routine": "_nsum", "term": text, "k": k, "value": v}
      the sum of the term in n from k on (SymPy's closed form at 30 digits)
  {"routine": "real_roots_in", "p": text, "a": a, "b": b, "roots": [...]}
      the real roots strictly between a and b, ascending (SymPy)
  {"routine": "at", "f": text, "x": x, "value": v}
      the value at x (mpmath at 40 digits)
  {"routine": "continuous_on", "f": text, "a": a, "b": b, "continuous": bool}
      whether f is finite and real on [a, b] (poles found by SymPy)
  {"routine": "limit", "f": text, "value": v | "unbounded"}
      the limit as x grows (SymPy), for the limit engine

Every value is written with 20 significant digits.
"""
import json
import random

import mpmath
import sympy as sp

SEED = 20240719
X, N = sp.symbols("x n")
mpmath.mp.dps = 40


def text(e):
    return sp.sstr(e)


def num(v):
    return mpmath.nstr(mpmath.mpf(v), 20)


def small(rng, lo=-5, hi=5, nonzero=False):
    while True:
        v = rng.randint(lo, hi)
        if v or not nonzero:
            return v


def smooth_integrand(rng):
    kind = rng.choice(["poly", "trig", "exp", "rational", "root"])
    if kind == "poly":
        return sum(small(rng) * X**k for k in range(rng.randint(1, 4)))
    if kind == "trig":
        return small(rng, nonzero=True) * sp.sin(small(rng, 1, 3) * X) + small(rng) * sp.cos(X)
    if kind == "exp":
        return sp.exp(sp.Rational(small(rng, -3, 3), 2) * X) * (1 + small(rng, 0, 3) * X)
    if kind == "rational":
        return 1 / (X**2 + rng.randint(1, 4))
    return sp.sqrt(X + rng.randint(3, 5))  # the intervals start at -2 or later


def quad_cases(rng, count):
    for _ in range(count):
        f = smooth_integrand(rng)
        a = rng.randint(-4, 2) / 2
        b = a + rng.randint(1, 8) / 2
        g = sp.lambdify(X, f, "mpmath")
        yield {"routine": "quad", "f": text(f), "a": a, "b": b, "value": num(mpmath.quad(g, [a, b]))}


def improper_cases(rng, count):
    for _ in range(count):
        kind = rng.choice(["exp", "power", "rational"])
        if kind == "exp":
            f = (1 + rng.randint(0, 3) * X) * sp.exp(-sp.Rational(rng.randint(1, 4), 2) * X)
            a = rng.randint(0, 3)
        elif kind == "power":
            f = 1 / X**rng.randint(2, 4)
            a = rng.randint(1, 3)
        else:
            f = 1 / (X**2 + rng.randint(1, 5))
            a = rng.randint(0, 3)
        g = sp.lambdify(X, f, "mpmath")
        yield {"routine": "improper_integral", "f": text(f), "a": a, "value": num(mpmath.quad(g, [a, mpmath.inf]))}


def nsum_cases(rng, count):
    for _ in range(count):
        kind = rng.choice(["power", "geometric", "alternating", "mixed"])
        k = rng.randint(1, 3)
        if kind == "power":
            term = sp.Integer(rng.randint(1, 3)) / (N + rng.randint(0, 3)) ** rng.randint(2, 4)
        elif kind == "geometric":
            term = (N + rng.randint(0, 2)) * sp.Rational(1, rng.randint(2, 5)) ** N
        elif kind == "alternating":
            term = (-1) ** N / (N + rng.randint(1, 4)) ** rng.choice([1, 2])
            k = rng.randint(0, 3)
        else:
            term = sp.Rational(1, rng.randint(2, 4)) ** N + 1 / ((N + 1) * (N + 2))
            k = rng.randint(0, 2)
        # SymPy's closed form: mpmath's extrapolation goes wrong on the mixed terms.
        total = sp.summation(term, (N, k, sp.oo))
        yield {"routine": "_nsum", "term": text(term), "k": k, "value": num(sp.N(total, 30))}


def roots_cases(rng, count):
    for _ in range(count):
        p = sp.expand(sp.prod([X - sp.Rational(small(rng), rng.randint(1, 3)) for _ in range(rng.randint(1, 3))])
                      * (X**2 - rng.randint(1, 7)))
        a = rng.randint(-6, 0) / 2
        b = rng.randint(0, 6) / 2
        roots = sorted({r for r in sp.real_roots(sp.Poly(p, X)) if sp.Rational(str(a)) < r < sp.Rational(str(b))},
                       key=lambda r: float(r))
        yield {"routine": "real_roots_in", "p": text(p), "a": a, "b": b, "roots": [num(sp.N(r, 30)) for r in roots]}


def at_cases(rng, count):
    for _ in range(count):
        f = rng.choice([
            sp.sqrt(X**2 + 1) - X,
            sp.exp(X) - 1 - X,
            sp.log(1 + X**2) / X,
            sp.sin(X) / X - 1,
            (X**3 - 1) / (X - 1),
            sp.atan(X) + sp.atan(1 / X),
        ])
        x = rng.choice([1e-3, 0.5, 3.0, 1e3, 1e6]) * rng.choice([1, 1.25, 3])
        g = sp.lambdify(X, f, "mpmath")
        yield {"routine": "at", "f": text(f), "x": x, "value": num(g(mpmath.mpf(x)))}


def continuity_cases(rng, count):
    for _ in range(count):
        kind = rng.choice(["pole", "root", "log", "asin"])
        c = sp.Rational(small(rng), 2)
        if kind == "pole":
            f = 1 / (X - c)
            bad = lambda a, b: a <= c <= b
        elif kind == "root":
            f = sp.sqrt(X - c)
            bad = lambda a, b: a < c
        elif kind == "log":
            f = sp.log(X - c)
            bad = lambda a, b: a <= c
        else:
            f = sp.asin(X / 3 - c / 3)
            bad = lambda a, b: a < c - 3 or b > c + 3
        a = rng.randint(-8, 4) / 2
        b = a + rng.randint(0, 8) / 2
        yield {"routine": "continuous_on", "f": text(f), "a": a, "b": b,
               "continuous": not bad(sp.Rational(str(a)), sp.Rational(str(b)))}


def limit_cases(rng, count):
    for _ in range(count):
        kind = rng.choice(["rational", "root", "exp"])
        if kind == "rational":
            deg = rng.randint(1, 3)
            top = deg + rng.randint(0, 1)  # one degree more grows without bound
            p = sum(small(rng) * X**k for k in range(top)) + small(rng, 1, 4) * X**top
            q = sum(small(rng) * X**k for k in range(deg)) + small(rng, 1, 4) * X**deg
            f = p / q
        elif kind == "root":
            a, b = rng.randint(1, 4), rng.randint(-3, 3)
            f = sp.sqrt(a**2 * X**2 + b * X + 1) - a * X
        else:
            f = (small(rng, 1, 3) * X**rng.randint(0, 3) + 1) * sp.exp(-X) + sp.Rational(small(rng), 3)
        lim = sp.limit(f, X, sp.oo)
        value = "unbounded" if lim in (sp.oo, -sp.oo) else num(sp.N(lim, 30))
        yield {"routine": "limit", "f": text(f), "value": value}


def main():
    rng = random.Random(SEED)
    for gen, count in [(quad_cases, 30), (improper_cases, 15), (nsum_cases, 30), (roots_cases, 20),
                       (at_cases, 20), (continuity_cases, 30), (limit_cases, 30)]:
        for case in gen(rng, count):
            print(json.dumps(case))


if __name__ == "__main__":
    main()
