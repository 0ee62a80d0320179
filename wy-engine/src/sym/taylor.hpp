#pragma once
// Taylor coefficients of an expression in one variable, computed in doubles by
// arithmetic on truncated power series (automatic differentiation), not by
// differentiating symbolically: c_k = f^(k)(x0) / k!.
//
//   exp(x) at 0, n = 4  -> [1, 1, 1/2, 1/6, 1/24]
//   sqrt(x) at 0        -> ZeroDivision (no power series there)
#include <cstddef>
#include <string_view>
#include <vector>

#include "sym/eval.hpp"
#include "sym/kinds.hpp"

namespace wy {

// c_0 .. c_n of e about x0 in the variable `var`, or why there is no such
// series: Value for another symbol, zoo, NaN or Abs at 0; ZeroDivision for a
// pole (a reciprocal or real power of a series starting at 0, log at 0);
// NotReal for asin or acos at |x0| >= 1, log of a negative number and a
// negative base to a non-integer power; Overflow for an integer exponent of
// 2**32 or more. Non-finite coefficients are values.
EvalResult<std::vector<double>> sym_taylor_coeffs(const ExprNode& e, std::string_view var, double x0, size_t n);

}  // namespace wy
