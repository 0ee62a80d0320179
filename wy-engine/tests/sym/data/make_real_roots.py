#!/usr/bin/env python3
"""Writes real_roots.jsonl: random integer polynomials with SymPy's real roots.

Run offline (python3 make_real_roots.py > real_roots.jsonl); the tests only
read the stored answers. Each line is one JSON object:

  {"coeffs": [c0, c1, ..., cn], "rational": ["p/q", ...], "roots": ["1.414...", ...]}

coeffs ascending by degree; "roots" every distinct real root in ascending
order to 25 significant digits; "rational" the distinct roots that are
rational, ascending. Half of the polynomials are products of small factors
(some repeated, some with rational roots, some irreducible quadratics), so
multiplicities, rational roots and close roots all occur.
"""
import json
import random

import sympy as sp

SEED = 20240623
X = sp.Symbol("x")


def random_dense(rng):
    degree = rng.randint(1, 9)
    coeffs = [rng.randint(-30, 30) for _ in range(degree)] + [rng.choice([-1, 1]) * rng.randint(1, 12)]
    return sp.Poly(list(reversed(coeffs)), X)


def random_product(rng):
    p = sp.Poly(rng.randint(1, 5) * rng.choice([-1, 1]), X)
    for _ in range(rng.randint(1, 4)):
        kind = rng.random()
        if kind < 0.5:
            factor = sp.Poly(rng.randint(1, 7) * X - rng.randint(-12, 12), X)  # a rational root
        elif kind < 0.8:
            factor = sp.Poly(X**2 + rng.randint(-6, 6) * X + rng.randint(-20, 20), X)
        else:
            factor = sp.Poly(X**3 - rng.randint(-9, 9) * X + rng.randint(-9, 9), X)
        p = p * factor ** rng.randint(1, 3)
    return p


def main():
    rng = random.Random(SEED)
    for i in range(160):
        p = random_dense(rng) if i % 2 == 0 else random_product(rng)
        roots = sorted(set(sp.Poly(p, X).real_roots()), key=lambda r: sp.N(r, 40))
        line = {
            "coeffs": [int(c) for c in reversed(p.all_coeffs())],
            "rational": [str(r) for r in roots if r.is_Rational],
            "roots": [str(sp.N(r, 25)) for r in roots],
        }
        print(json.dumps(line))


if __name__ == "__main__":
    main()
