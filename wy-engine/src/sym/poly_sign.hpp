#pragma once
// The exact sign of a rational polynomial at a rational point, as the root
// finders ask for it thousands of times. The polynomial is first made one with
// coprime integer coefficients (a positive multiple, so every sign is the
// original's); the sign is then read off an evaluation in interval arithmetic
// at rising precision, and only when even that cannot decide (the point is a
// root, or almost one) computed with exact integers.
//
//   x**2 - 2 at 3/2  -> +1      at 1/2 -> -1      x**2 - 1/4 at 1/2 -> 0
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "sym/poly.hpp"

namespace wy {

// A positive multiple of a rational polynomial with coprime integer
// coefficients, ascending; the zero polynomial has none.
struct SignPoly {
    std::vector<mpz_class> c;
    // The coefficients rounded outward at each precision the sign has been
    // sought at, made on first use.
    struct Rounded;
    mutable std::vector<std::shared_ptr<const Rounded>> rounded;
};

SignPoly sym_sign_poly(const Coeffs& p);
// -1, 0 or +1: the sign of p(x).
int sym_sign_at(const SignPoly& p, const mpq_class& x);
// The same sign, the work of each evaluation taken from `budget`
// (sym/work_budget.hpp) before it runs; none, and the budget spent, once it
// would run out.
std::optional<int> sym_sign_within(const SignPoly& p, const mpq_class& x, size_t& budget);
// Whether p(x) = 0, by one exact evaluation (no interval can show a zero),
// its work taken from `budget` likewise.
std::optional<bool> sym_vanishes_within(const SignPoly& p, const mpq_class& x, size_t& budget);
// The derivative, as a sign polynomial of its own.
SignPoly sym_sign_poly_derivative(const SignPoly& p);

}  // namespace wy
