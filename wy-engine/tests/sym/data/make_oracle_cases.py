#!/usr/bin/env python3
"""Writes oracle_cases.jsonl: random expression trees with SymPy's answers.

Run offline (python3 make_oracle_cases.py > oracle_cases.jsonl); the tests
only read the stored answers. Each line is one JSON object:

  {"kind": "expand", "tree": T, "terms": [["3/2", [2, 1, 0]], ...]}
      the expanded polynomial in x, y, z as (coefficient, exponents) terms
  {"kind": "value", "tree": T, "at": {"x": 0.75, ...}, "value": "1.234..."}
      the value at the point, to 25 significant digits

A tree T is ["num", "p/q"], ["sym", name], ["pi"], ["E"], [op, T, T] for
op in + - * / **, ["neg", T], or [function, T] for sqrt and the function
kinds sin ... Abs. Every intermediate value of a "value" tree is real and
finite: square roots and logarithms only see positive arguments, asin and acos
arguments within [-1, 1], and no divisor is zero.
"""
import json
import random

import sympy as sp

SEED = 20240611
X, Y, Z = sp.symbols("x y z")
SYMBOLS = {"x": X, "y": Y, "z": Z}
FUNCS = {
    "sin": sp.sin, "cos": sp.cos, "tan": sp.tan, "sec": sp.sec, "csc": sp.csc, "cot": sp.cot,
    "asin": sp.asin, "acos": sp.acos, "atan": sp.atan, "sinh": sp.sinh, "cosh": sp.cosh,
    "tanh": sp.tanh, "exp": sp.exp, "log": sp.log, "Abs": sp.Abs, "sqrt": sp.sqrt,
}


def build(t):
    head = t[0]
    if head == "num":
        return sp.Rational(t[1])
    if head == "sym":
        return SYMBOLS[t[1]]
    if head == "pi":
        return sp.pi
    if head == "E":
        return sp.E
    if head == "neg":
        return -build(t[1])
    if head in FUNCS:
        return FUNCS[head](build(t[1]))
    a, b = build(t[1]), build(t[2])
    if head == "+":
        return a + b
    if head == "-":
        return a - b
    if head == "*":
        return a * b
    if head == "/":
        return a / b
    return a ** b


def number(rng):
    if rng.random() < 0.7:
        return ["num", str(rng.randint(-6, 6))]
    q = rng.randint(2, 7)
    return ["num", str(sp.Rational(rng.randint(-9, 9), q))]


# ---- polynomial trees for expansion ----

def poly_tree(rng, depth):
    if depth == 0 or rng.random() < 0.25:
        return ["sym", rng.choice("xyz")] if rng.random() < 0.6 else number(rng)
    op = rng.choice(["+", "-", "*", "*", "**", "/", "neg"])
    if op == "neg":
        return ["neg", poly_tree(rng, depth - 1)]
    if op == "**":
        return ["**", poly_tree(rng, depth - 1), ["num", str(rng.randint(0, 3))]]
    if op == "/":  # only by a non-zero number
        n = number(rng)
        while n[1] == "0":
            n = number(rng)
        return ["/", poly_tree(rng, depth - 1), n]
    return [op, poly_tree(rng, depth - 1), poly_tree(rng, depth - 1)]


def expand_case(rng):
    tree = poly_tree(rng, 4)
    p = sp.Poly(sp.expand(build(tree)), X, Y, Z)
    terms = [[str(c), list(m)] for m, c in p.terms() if c != 0]
    return {"kind": "expand", "tree": tree, "terms": terms}


# ---- real-valued trees for numeric values ----

def value_of(t, at):
    v = sp.N(build(t).subs(at), 40)
    if v.has(sp.zoo, sp.nan, sp.oo, -sp.oo) or not v.is_real:
        return None
    return v


def value_tree(rng, depth, at):
    """A tree whose value at `at` is real, finite and of moderate size."""
    for _ in range(50):
        t = value_tree_once(rng, depth, at)
        v = value_of(t, at) if t is not None else None
        if v is not None and abs(v) < 1e6:
            return t
    return ["num", "1"]


def value_tree_once(rng, depth, at):
    if depth == 0 or rng.random() < 0.2:
        r = rng.random()
        if r < 0.35:
            return number(rng)
        if r < 0.5 or not at:
            return [rng.choice(["pi", "E"])]
        return ["sym", str(rng.choice(sorted(at, key=str)))]
    kind = rng.choice(["+", "-", "*", "/", "**", "neg", "f", "f", "sqrt"])
    a = value_tree(rng, depth - 1, at)
    va = value_of(a, at)
    if kind == "neg":
        return ["neg", a]
    if kind in "+-*":
        return [kind, a, value_tree(rng, depth - 1, at)]
    if kind == "/":
        b = value_tree(rng, depth - 1, at)
        vb = value_of(b, at)
        return ["/", a, b] if vb is not None and abs(vb) > 1e-3 else None
    if kind == "**":
        e = rng.choice(["2", "3", "-1", "-2", "1/2", "3/2", "1/3"])
        if e in ("1/2", "3/2", "1/3") and not (va > 0):
            return None
        if e.startswith("-") and abs(va) < 1e-3:
            return None
        return ["**", a, ["num", e]]
    if kind == "sqrt":
        return ["sqrt", a] if va > 0 else None
    f = rng.choice(sorted(k for k in FUNCS if k != "sqrt"))
    if f == "log" and not va > 1e-3:
        return None
    if f in ("asin", "acos") and not abs(va) <= 1:
        return None
    if f in ("exp", "sinh", "cosh") and abs(va) > 20:
        return None
    if f in ("tan", "sec") and abs(sp.N(sp.cos(va))) < 1e-3:
        return None
    if f in ("csc", "cot") and abs(sp.N(sp.sin(va))) < 1e-3:
        return None
    return [f, a]


def value_case(rng):
    names = rng.sample("xyz", rng.randint(0, 2))
    at = {n: rng.choice([0.25, 0.75, 1.5, -0.5, 2.0, 3.0]) for n in names}
    tree = value_tree(rng, 4, {SYMBOLS[n]: sp.Rational(str(v)) for n, v in at.items()})
    value = value_of(tree, {SYMBOLS[n]: sp.Rational(str(v)) for n, v in at.items()})
    return {"kind": "value", "tree": tree, "at": at, "value": sp.N(value, 25).__str__()}


def main():
    rng = random.Random(SEED)
    for _ in range(300):
        print(json.dumps(expand_case(rng)))
    for _ in range(300):
        print(json.dumps(value_case(rng)))


if __name__ == "__main__":
    main()
