#pragma once
// Every real root of a square-free integer polynomial, isolated exactly by
// Descartes' rule of signs with bisection (the Vincent-Collins-Akritas method):
// on an interval mapped to (0, 1), the sign variations of the coefficients of
// (x + 1)**n p(1/(x + 1)) bound the roots inside and have the same parity; no
// variation means no root, one means exactly one, more means the interval is
// halved. Interval ends are dyadic rationals, so a root that falls on one is
// found exactly.
//
//   x**3 - x    -> exact -1, 0, 1
//   x**2 - 2    -> (-2, -1), (1, 2), each holding one root
#include <cstddef>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "sym/poly_sign.hpp"

namespace wy {

// A root as itself, or as an open interval holding it and no other root.
struct IsolatedRoot {
    mpq_class lo;
    mpq_class hi;
    bool exact = false;  // then lo == hi is the root
};

// The roots of the square-free s (degree 1 or more), ascending. `budget`
// counts the additions of numbers the method makes, each weighted by its
// limbs; none, and the budget spent, once it would run out.
std::optional<std::vector<IsolatedRoot>> sym_isolate_real_roots(const SignPoly& s, size_t& budget);

}  // namespace wy
