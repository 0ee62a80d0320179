#pragma once
// What the files of the summation share: evaluating the term at an index, the
// split into geometric groups, and the two series methods.
#include <optional>
#include <string_view>
#include <vector>

#include <gmpxx.h>

#include "py/result.hpp"
#include "sym/kinds.hpp"

namespace wy {

inline constexpr size_t SUM_MAX_TERMS = 64;
inline constexpr double SUM_START_LIMIT = 100000;
inline constexpr int SUM_ALWAYS_TERMS = 70;  // summed before the stopping test is asked
inline constexpr int SUM_MAX_STEPS = 20000;
inline constexpr double SUM_STOP_RELATIVE = 1e-18;
inline constexpr double SUM_STOP_FLOOR = 1e-30;

// The term at index x: Value "the expression is not defined there" when it has
// no value, Value "not finite" when it is infinite or NaN.
PyResult<double> sum_eval_term(const ExprNode& term, double x);

// R**n·E(n) with an exact ratio R.
struct SumGroup {
    mpq_class ratio;
    ExprRef e;
};
// The groups of the term in order of first appearance, or none when the term
// does not split (too many summands, powers of n that are not b**(a·n + c) with
// a rational b and integers a, c, or exact powers too large to hold).
std::optional<std::vector<SumGroup>> sum_decompose(const ExprRef& term);

// The nearest double of q from the leading 64 bits of its numerator and of its
// denominator (a part longer than 1024 bits is infinite).
double sum_rational_to_f64(const mpq_class& q);

// Running sum with Neumaier's compensation.
struct CompensatedSum {
    double s = 0, c = 0;
    void add(double t);
    double value() const { return s + c; }
};

// Sum over j >= 0 of (-1)**j·a_j from the first 30 a_j = E(N + j) (their
// magnitudes when `magnitudes`), by the acceleration of Cohen, Rodriguez
// Villegas and Zagier.
PyResult<double> sum_cvz_alternating(const ExprNode& e, double n, bool magnitudes);
// Sum over n >= N of the term: 30 terms, the integral from N + 30 on, and
// five Euler-Maclaurin corrections.
PyResult<double> sum_euler_maclaurin_tail(const ExprRef& term, double n);

// Value "the series diverges" when the magnitudes of an alternating series'
// terms (the expression in n) do not tend to zero: a limit other than 0 or
// an unbounded one, or, where the limit is not found, a term far out no
// smaller than the 30th.
PyStatus sum_check_terms_vanish(const ExprRef& magnitude, double n);

}  // namespace wy
