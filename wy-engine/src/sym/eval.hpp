#pragma once
// Double values of expressions. Symbols take their values from the caller's
// lookup; a lookup that knows no symbol evaluates constant expressions.
//
//   sym_eval_f64_with(pi + 1, none)     -> 4.141592653589793
//   sym_eval_f64_with((-8)**(1/3), none) -> NotReal
//   sym_const_f64(cot(0), none)         -> ZeroDivision
#include <functional>
#include <optional>
#include <string_view>

#include "py/kinds/sym.hpp"

namespace wy {

using SymLookup = std::function<std::optional<double>(std::string_view)>;

// A lookup that knows no symbol.
std::optional<double> sym_no_symbols(std::string_view);

template <class Failure>
struct SymF64 {
    double value = 0;
    std::optional<Failure> failure;
    bool ok() const { return !failure; }
};

// Why an expression has no finite real value: Undefined (a symbol without a
// value, a pole, an overflow, zoo, NaN) or NotReal (an even root of a negative
// number, asin(2), log(-1)).
enum class F64Failure : unsigned char { Undefined, NotReal };
SymF64<F64Failure> sym_eval_f64_with(const ExprNode& e, const SymLookup& lookup);

// The reasons the evaluators of expressions share, in this order; callers show
// them as "ZeroDivisionError", "OverflowError", "ValueError" and "the expression
// is not real there".
enum class EvalFailure : unsigned char { ZeroDivision, Overflow, Value, NotReal };
// The value as the symbolic module functions read constants: poles are
// ZeroDivision, unknown symbols and undefined values Value, not-real results
// NotReal; a non-finite result (an overflowing power) is a value, not a failure.
SymF64<EvalFailure> sym_const_f64(const ExprNode& e, const SymLookup& lookup);

// v**n by square-and-multiply (one divided by v**|n| for a negative n), the
// integer power both evaluators use.
double sym_f64_int_power(double v, long n);

// The nearest double of a rational, NaN when it has none (beyond the double range).
double sym_rational_to_f64(const mpq_class& q);

}  // namespace wy
