#pragma once
// Every distinct real root of a polynomial with rational coefficients, found
// exactly by bisection on root counts: a rational root as itself, an
// irrational one as an open interval with rational ends that holds it and no
// other root. Nothing here rounds; only the sort key is a double.
//
// A root record belongs to the square-free part of the polynomial that gave
// it, and every later use (comparing, taking its double) is given that part:
//   sym_real_roots(x**3 - x)  -> exact -1, 0, 1
//   sym_real_roots(x**2 - 2)  -> (-2, -1), (1, 2): intervals of the square-free part x**2 - 2
#include <cstddef>
#include <optional>
#include <vector>

#include "py/result.hpp"
#include "sym/poly.hpp"

namespace wy {

// The roots of p in ascending order; a constant or the zero polynomial has none.
std::vector<RealRoot> sym_real_roots(const Poly& p);
// The same roots, with the square-free part of p that they belong to.
struct RealRoots {
    Coeffs square_free;
    std::vector<RealRoot> roots;
};
// The work of finding them (the square-free part, the isolation and the
// narrowing of every interval) taken from `budget`; none, and the budget
// spent, once it would run out.
std::optional<RealRoots> sym_real_roots_within(const Poly& p, size_t& budget);
// The work one search for the roots that a caller asks for may take, a few
// seconds, far more than any formula a person types needs: the Chebyshev
// polynomial of degree 200 (its roots 1/8000 apart near ±1) takes a third of
// it, 150 rational roots 10**-12 apart most of it, and 200 such roots are past
// it. Past it the search is refused with sym_real_roots_too_costly().
inline constexpr size_t SYM_REAL_ROOTS_WORK = 2'000'000'000;
// Unsupported "a polynomial too large to find its real roots".
PyError sym_real_roots_too_costly();

// -1, 0 or +1 as the root lies below, at or above x. `s` is the square-free
// part the root came from. The interval may be narrowed in place, down to an
// exact root when x is one; an interval root equals x only once it has become
// the exact root x.
int sym_root_cmp_rational(RealRoot& root, const Coeffs& s, const mpq_class& x);

// The sign variations of the sequence at x, zero values skipped.
int sym_sturm_sign_changes(const std::vector<Coeffs>& sequence, const mpq_class& x);

// The rational nearest to x with a denominator of at most `max_denominator`
// (the convergent on a tie); Value "max_denominator should be at least 1"
// when that is below 1. With a budget (sym/work_budget.hpp) each step of the
// continued fraction is paid from it first: Unsupported "work limit" once it
// runs out, leaving it spent.
//   (-255/512, 4) -> -1/2
PyResult<mpq_class> sym_limit_denominator(const mpq_class& x, const mpz_class& max_denominator,
                                          size_t* budget = nullptr);

}  // namespace wy
