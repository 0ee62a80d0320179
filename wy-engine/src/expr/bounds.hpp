#pragma once
// Judgements about relation expressions: a value with a first-order estimate of
// its absolute rounding error, the base-10 magnitude and the sign of a value
// derived from the tree's structure when the value itself overflows, and whether
// a value is determined well enough to be reported.
//
//   1 + (-1)        -> (0, 0) with err 2^-50: not determined, and not reliable
//   10^400 (a power) -> magnitude 400 although the double overflows; sign +1
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "expr/rel_expr.hpp"

namespace wy {

struct BoundedValue {
    Complex value;
    double err = 0;  // absolute error estimate, never negative, possibly +infinity
};

// The value (as expr_eval gives it, except that powers skip the real cube-root
// case) with its error estimate; fails with expr_eval's messages.
PyResult<BoundedValue> expr_eval_bounded(const RelExpr& e, const RelEnv& env);

// log10 of the magnitude of the expr_eval value; none when evaluation fails or
// the value is not finite or is zero.
std::optional<double> expr_log10_numeric(const RelExpr& e, const RelEnv& env);

// An estimate of log10 of the value's magnitude, from the structure where the
// value overflows (products add, powers multiply, exp divides by ln 10, a sum
// takes a term that dominates the others by more than 17 decades).
std::optional<double> expr_log10_magnitude(const RelExpr& e, const RelEnv& env);

// +1 or -1, the sign of the real value, or none when it cannot be told.
std::optional<int> expr_sign(const RelExpr& e, const RelEnv& env);

// One bounded evaluation: finite, and the error at most half the magnitude
// (an exact zero only with no error at all).
bool expr_bounded_is_determined(const RelExpr& e, const RelEnv& env);

// The value is determined well enough to be reported (for huge values: its
// decimal exponent is known to half a decade or one part in 10^9).
bool expr_is_reliable(const RelExpr& e, const RelEnv& env);

bool expr_has_log1p(const RelExpr& e);

// The sum of the real parts and of the error estimates of `terms` with `symbol`
// set to `trial`; none when any term fails, is not finite or is not real.
std::optional<std::pair<double, double>> expr_residual_sum(const std::vector<RelExpr>& terms, const RelEnv& env,
                                                           std::string_view symbol, double trial);

}  // namespace wy
