#pragma once
// The halving of an isolating interval, walked straight to a given depth.
//
// Bisection of (lo, hi), which holds exactly one root of a square-free
// polynomial, keeps at each step the half that holds the root: after k steps
// it stands on the cell (lo + j w/2^k, lo + (j + 1) w/2^k), w = hi - lo, whose
// index j is the root's position read in binary. That index is found here
// from an approximation of the root (Newton's method in floating point), and
// the cell is confirmed by the exact signs at its two ends. A confirmed cell
// is the one bisection reaches, with one exact sign per step; the walk costs a
// few evaluations instead. None when the signs do not confirm it: the root
// lies on the grid of depth k (bisection meets it as a midpoint) or the
// approximation fell short, and the caller bisects step by step.
//
//   x**2 - 2 on (1, 2), depth 3     -> 3: the cell (11/8, 3/2)
//   x**2 - 9/4 on (1, 2), depth 3   -> none: 3/2 is a midpoint on the way
#include <cstddef>
#include <optional>

#include <gmpxx.h>
#include <mpfr.h>

#include "sym/poly_sign.hpp"

namespace wy {

// The index j of the depth-k cell of (lo, hi) holding the root of s, whose
// sign just above lo is sign_at_lo (+1 or -1; s changes sign once inside).
// With a budget (sym/work_budget.hpp) its work is taken from it, and none
// also comes when it runs out, leaving it spent (0).
std::optional<mpz_class> sym_root_cell(const SignPoly& s, const mpq_class& lo, const mpq_class& hi, int sign_at_lo,
                                       unsigned long depth, size_t* budget = nullptr);

// An approximation of the root of s in (lo, hi) to about `precision` bits,
// found in floating point as sym_root_cell finds it but not checked: a
// starting point for a guess that the caller proves exactly. None when the
// budget runs out (spent: 0) or the arguments hold no bracket.
std::optional<mpq_class> sym_root_estimate(const SignPoly& s, const mpq_class& lo, const mpq_class& hi, int sign_at_lo,
                                           mpfr_prec_t precision, size_t& budget);

// The cell's ends: lo + j w/2^k and lo + (j + 1) w/2^k.
mpq_class sym_cell_low(const mpq_class& lo, const mpq_class& hi, const mpz_class& j, unsigned long depth);
mpq_class sym_cell_high(const mpq_class& lo, const mpq_class& hi, const mpz_class& j, unsigned long depth);

}  // namespace wy
