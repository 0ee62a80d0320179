#pragma once
// Double values of expressions. Symbols take their values from the caller's
// lookup; a lookup that knows no symbol evaluates constant expressions. One
// walk serves every caller; what they disagree on is named in its rules.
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

#include "sym/kinds.hpp"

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

// The reasons the evaluators of expressions share, in this order; callers show
// them as "ZeroDivisionError", "OverflowError", "ValueError" and "the expression
// is not real there".
enum class EvalFailure : unsigned char { ZeroDivision, Overflow, Value, NotReal };

// The questions on which the callers of a double evaluation differ. Every other
// step is the same for all: a child's failure ends the walk at once, a symbol
// without a value, zoo and NaN fail with Value, zero to a negative power and
// csc or cot at a zero sine with ZeroDivision.
struct F64Rules {
    // A sum rounded once from the exact sum of its term values (math.fsum);
    // otherwise its terms are added left to right in stored order.
    bool exact_sums = false;
    // A value that is not finite fails with Value (integer powers and square
    // roots excepted: their infinities pass to the node above).
    bool finite_values = false;
    // A finite argument with an infinite result fails with Overflow.
    bool overflow_fails = false;
    // A value outside a function's real domain fails with Value: a negative
    // base to a non-integer power, asin or acos beyond 1, log at 0 or below,
    // sin ... cot of an infinity. Otherwise these are NotReal, log(0) is minus
    // infinity and sin(inf) NaN.
    bool strict_domains = false;
    // x**n for an integer n by square-and-multiply (sym_f64_int_power), never
    // failing on overflow; otherwise by soft_pow.
    bool integer_powers_by_squaring = true;
    // An integer exponent beyond the 32-bit range fails with Value; otherwise
    // it is saturated to that range.
    bool wide_exponents_fail = false;
    // A sum starts from 0.0, so terms that are all -0.0 sum to 0.0.
    bool sums_from_zero = false;
};
SymF64<EvalFailure> sym_eval_f64(const ExprNode& e, const SymLookup& lookup, const F64Rules& rules);

// Why an expression has no finite real value: Undefined (a symbol without a
// value, a pole, an overflow, zoo, NaN) or NotReal (an even root of a negative
// number, asin(2), log(-1)).
// The conversion to float: finite values only, 32-bit integer exponents.
enum class F64Failure : unsigned char { Undefined, NotReal };
SymF64<F64Failure> sym_eval_f64_with(const ExprNode& e, const SymLookup& lookup);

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
