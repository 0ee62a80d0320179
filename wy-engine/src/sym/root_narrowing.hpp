#pragma once
// The narrowing of an isolating interval of a square-free polynomial s until
// a rational root in it would be recognised: the interval is halved, keeping
// the half that holds the root, until it is no wider than 1/(2 D²) (D the
// largest denominator a rational root of s can have), and the rational of
// denominator at most D nearest to its middle is then tried as the root. A
// midpoint that is the root ends it at once.
//
// The halvings are not made one by one, each with an exact sign: they are
// walked straight to the depth they end at (sym/root_descent.hpp), and a
// rational root with a short denominator is first guessed from an estimate of
// the root (a convergent whose denominator divides the leading coefficient of
// s) and proven by one exact evaluation, after which the interval the
// halvings end on is computed from the root itself. Either way the record is
// the one halving step by step gives.
//
//   x**2 - 1/4 on (0, 1)    -> exactly 1/2 (the first midpoint)
//   x**2 - 2 on (1, 2)      -> (1, 3/2): D = 1, one halving to the width 1/2
//   1000x - 1 on (0, 1/512) -> exactly 1/1000, nearest to the middle after 12 halvings
#include <cstddef>
#include <optional>

#include <gmpxx.h>

#include "sym/poly.hpp"
#include "sym/poly_sign.hpp"

namespace wy {

// D: the least common multiple of the denominators of s's (rational)
// coefficients times its leading coefficient.
mpz_class sym_root_denominator_bound(const Coeffs& s);

// The narrowed record of r, an isolating interval of s (or an exact root,
// returned as it is); `denominator_bound` is D. Its work is taken from
// `budget` (sym/work_budget.hpp); none, and the budget spent, once it would
// run out.
std::optional<RealRoot> sym_narrow_root(const SignPoly& s, const mpz_class& denominator_bound, RealRoot r,
                                        size_t& budget);

}  // namespace wy
