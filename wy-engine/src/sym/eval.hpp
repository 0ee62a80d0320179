#pragma once
// Double values of expressions. Symbols take their values from the caller's
// lookup; a lookup that knows no symbol evaluates constant expressions.
//
//   sym_eval_f64_with(pi + 1, none)     -> 4.141592653589793
//   sym_eval_f64_with((-8)**(1/3), none) -> NotReal
//   sym_const_f64(cot(0), none)         -> ZeroDivision
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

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

// The double value at a point, each undefined value with its reason: a pole is
// ZeroDivision, a finite argument with an infinite result Overflow, everything
// else undefined or not real (a symbol without a value, sqrt(-1), log(0),
// asin(2)) Value; NotReal never comes from here. With `exact_sums` a sum is
// rounded once from the exact sum of its term values (math.fsum), so its value
// does not depend on the order of the terms; otherwise the terms are added in
// their stored order.
//   x + y + 1 at x = 1e16, y = -1e16, exact_sums -> 1
SymF64<EvalFailure> sym_eval_f64_values(const ExprNode& e, const SymLookup& lookup, bool exact_sums);

// The correctly rounded sum of the values, as math.fsum computes it (without its
// special cases for infinities and NaN).
double sym_exact_sum(std::span<const double> values);

// The name callers show for a reason: "ZeroDivisionError", "OverflowError",
// "ValueError"; NotReal also shows as "ValueError".
std::string_view sym_eval_failure_text(EvalFailure f);

// A value or the reason there is none; TRY passes the reason on.
template <class T>
class [[nodiscard]] EvalResult {
public:
    EvalResult(T v) : v_(std::in_place_index<0>, std::move(v)) {}
    EvalResult(EvalFailure f) : v_(std::in_place_index<1>, f) {}
    bool ok() const { return v_.index() == 0; }
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T value() && { return std::move(std::get<0>(v_)); }
    EvalFailure error() const { return std::get<1>(v_); }

private:
    std::variant<T, EvalFailure> v_;
};

// v**n by square-and-multiply (one divided by v**|n| for a negative n), the
// integer power both evaluators use.
double sym_f64_int_power(double v, long n);

// The nearest double of a rational, NaN when it has none (beyond the double range).
double sym_rational_to_f64(const mpq_class& q);

}  // namespace wy
