#pragma once
// Function values compiled from expressions. Calling one binds its arguments
// to the variable names by position (the first of repeated names wins; a name
// without an argument has no value) and evaluates the expression numerically:
//   double mode           -> a float, by the double evaluator of points
//   multi-precision mode  -> an mpf at the working precision of the call when
//                            that is above 53 bits, else a float
// Exact numbers of the expression are made at the working precision that was
// in force when the function was made.
//
//   sym_lambdify(x + y, {"x"}, ...)         -> Value "unexpected variable y"
//   sym_lambdify(1/x, {"x"}, Double)(0)     -> Value "the expression is not defined there (ZeroDivisionError)"
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "py/value.hpp"
#include "sym/eval.hpp"

namespace wy {

enum class LambdifyMode : unsigned char { Double, MultiPrecision };

// Value "unexpected variable {}" for the first free symbol that is no name,
// then Value "cannot evaluate {}" when zoo or NaN occurs in e.
PyStatus sym_check_callable_expr(const ExprNode& e, std::span<const std::string> names);

// Refused as sym_check_callable_expr refuses.
PyValueResult sym_lambdify(const ExprRef& e, std::vector<std::string> names, LambdifyMode mode);

// The position of the first name equal to `name`, when it is below `bound`
// (the number of values given); how compiled functions bind their arguments.
std::optional<size_t> sym_bound_position(std::span<const std::string> names, std::string_view name, size_t bound);

// The call's arguments as doubles (py_to_f64), the first failure returned.
PyResult<std::vector<double>> py_values_to_f64(std::span<const PyValue> args);
// The lookup of a compiled function's call: each name by position among the
// values (both must outlive it).
SymLookup sym_positional_lookup(std::span<const std::string> names, const std::vector<double>& values);

// Value "the expression is not defined there ({})" with the reason's text.
PyError sym_not_defined_error(EvalFailure f);

}  // namespace wy
