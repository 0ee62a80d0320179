#pragma once
// Derivatives and antiderivatives of expressions, every node built through the
// normalising constructors.
//
//   sym_diff(x**3, "x")               -> 3*x**2
//   sym_integrate_expr(5*cos(3*x), "x") -> 5*sin(3*x)/3
//   sym_integrate_expr(1/x, "x")      -> Unsupported "integrate of a non-polynomial"
#include <optional>
#include <string_view>
#include <vector>

#include "py/result.hpp"
#include "sym/kinds.hpp"

namespace wy {

// The derivative by the variable named `var`; zoo and NaN give NaN. Never fails.
ExprRef sym_diff(const ExprRef& e, std::string_view var);
// The same derivative, with its work taken from `budget`: each node the walk
// builds costs its number of children plus one. None, and the budget spent,
// once the derivative would cost more than is left.
std::optional<ExprRef> sym_diff_within(const ExprRef& e, std::string_view var, size_t& budget);

// The antiderivative (constant term 0) of a polynomial in var whose coefficients
// are free of it, plus terms C*sin(a + b*x), C*cos(a + b*x) and C*exp(a + b*x).
PyResult<ExprRef> sym_integrate_expr(const ExprRef& e, std::string_view var);
// c0 + c1*x + ... + cn*x**n integrated term by term; never fails.
ExprRef sym_integrate_poly_coeffs(const std::vector<ExprRef>& coeffs, std::string_view var);

}  // namespace wy
