#pragma once
// The differential-equation model's routines. Three read formulas here:
//   "_fn"           -> a double-valued function of the names (default t, y)
//   "compile_float" -> the same from an expression value
//   "parse_text"    -> the formula as an expression value
// Every other name goes to ode_dispatch, whose computations are
//   "_expo_terms"            -> f(t) as terms C t^n e^{r t}
//   "inverse_laplace"        -> f(t) of a rational F(s), with the poles of F
//   "linear_system_solution" -> x(t) of x' = A x, x(0) = x0
// and which answers NOT_HANDLED for any other name (so "_expo_terms(exact=True)"
// too), without looking at the arguments.
#include <span>
#include <string_view>

#include "handwritten/registry.hpp"

namespace wy {

// Sorted by name.
std::span<const HwNamedRoutine> hw_ode_formula_routines();

// The differential-equation computations by routine name.
PyHookResult ode_dispatch(std::string_view routine, std::span<const PyValue> args);

// An int, bigint or float that is finite, as a double; any other kind (bool
// too), an infinity or NaN is Value "every input must be a finite number". A
// bigint beyond the double range keeps py_to_f64's Overflow.
PyResult<double> ode_finite_arg(const PyValue& v);

}  // namespace wy
