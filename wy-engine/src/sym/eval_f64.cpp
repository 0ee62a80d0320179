// The double value of an expression: one walk over the tree for every caller.
// What the callers disagree on (which results are failures, and two points of
// arithmetic) comes from their F64Rules; every other step is shared, and a
// child's failure ends the walk at once, in the left-to-right order of
// evaluation.
#include <cmath>
#include <limits>
#include <vector>

#include "py/math/pymath.hpp"
#include "py/value.hpp"
#include "sym/eval.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

using Result = SymF64<EvalFailure>;

// The 0 carries no meaning; ok() tells a failure apart from a real result of 0.
Result fail(EvalFailure f) { return {0, f}; }

class Evaluator {
public:
    Evaluator(const SymLookup& lookup, const F64Rules& rules) : lookup_(lookup), rules_(rules) {}

    // Nothing is remembered between nodes: a subtree that occurs twice is walked twice, and the
    // lookup is asked again for each occurrence of a symbol.
    Result eval(const ExprNode& e) {
        switch (e.form) {
            // A rational beyond the double range arrives as NaN. It fails with Value when finite
            // values are asked for; otherwise the NaN goes on to the parent node.
            case ExprForm::Number: return checked(sym_rational_to_f64(e.number));
            case ExprForm::Pi: return value(3.141592653589793);
            case ExprForm::E: return value(2.718281828459045);
            case ExprForm::Symbol: {
                auto v = lookup_(e.name);
                if (!v) return fail(EvalFailure::Value);
                return checked(*v);
            }
            case ExprForm::ComplexInfinity:
            case ExprForm::NaN: return fail(EvalFailure::Value);
            case ExprForm::Add: return rules_.exact_sums ? exact_sum(e) : fold(e);
            case ExprForm::Mul: return fold(e);
            case ExprForm::Pow: return power(e);
            case ExprForm::Func: return function(e);
        }
        return fail(EvalFailure::Value);
    }

private:
    // Wraps v without judging it. The paths that must let an infinity through call this directly,
    // and the others go through checked.
    static Result value(double v) { return {v, std::nullopt}; }

    // v, unless the rules want finite values only.
    Result checked(double v) const {
        if (rules_.finite_values && !std::isfinite(v)) return fail(EvalFailure::Value);
        return value(v);
    }

    // r, unless finite arguments overflowed into it and the rules say so.
    Result unless_overflow(double r, bool finite_arguments) const {
        // Overflow is tested before finiteness, so with both rules on, an overflow is reported as
        // Overflow and not as Value. An infinite result of an infinite argument is no overflow and
        // is left to checked.
        if (rules_.overflow_fails && finite_arguments && std::isinf(r)) return fail(EvalFailure::Overflow);
        return checked(r);
    }

    // A value outside a function's real domain.
    Result outside_domain() const { return fail(rules_.strict_domains ? EvalFailure::Value : EvalFailure::NotReal); }

    // Left to right in stored order, from the first operand (or from 0.0).
    Result fold(const ExprNode& e) {
        bool sum = e.form == ExprForm::Add;
        Result first = eval(*e.args[0]);
        if (!first.ok()) return first;
        // 0.0 + -0.0 is 0.0, while -0.0 + -0.0 stays -0.0. Adjusting the first term is enough,
        // because adding -0.0 to 0.0 leaves 0.0. A product must not start this way, so the rule
        // applies to sums alone.
        double acc = sum && rules_.sums_from_zero ? 0.0 + first.value : first.value;
        for (size_t i = 1; i < e.args.size(); ++i) {
            Result r = eval(*e.args[i]);
            if (!r.ok()) return r;
            acc = sum ? acc + r.value : acc * r.value;
        }
        // Only the final result is judged. An infinity reached halfway stays in the accumulator,
        // so 1e200 * 1e200 * 0.0 ends as NaN, although the exact product is 0.
        return checked(acc);
    }

    // Each term is already rounded to a double; only the addition is exact. For the terms 1e16, 1,
    // -1e16 the result is 1, where fold gives 0 because 1e16 + 1 rounds back to 1e16.
    Result exact_sum(const ExprNode& e) {
        std::vector<double> terms;
        terms.reserve(e.args.size());
        for (const ExprRef& t : e.args) {
            Result r = eval(*t);
            if (!r.ok()) return r;
            terms.push_back(r.value);
        }
        return checked(sym_exact_sum(terms));
    }

    // The path is chosen by the form of the exponent node, not by its value. A symbol whose value
    // is 2.0 takes the general path at the end, while the number 2 takes the integer path.
    Result power(const ExprNode& e) {
        Result base = eval(*e.args[0]);
        if (!base.ok()) return base;
        double b = base.value;
        const ExprNode& x = *e.args[1];
        if (node::is_int_number(x)) {
            // The exponent is not evaluated as a double on this path.
            const mpz_class& z = x.number.get_num();
            // This comes before the base is looked at, so under this rule an exponent such as
            // 2**31 fails even for a base of 0 or 1.
            if (!z.fits_sint_p() && rules_.wide_exponents_fail) return fail(EvalFailure::Value);
            long n = z.fits_sint_p() ? z.get_si()
                                     : (z < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max());
            // Both ways of taking the power below rely on this test; square-and-multiply, for one,
            // would turn the pole into 1.0 / 0.0, an infinity.
            if (b == 0.0 && n < 0) return fail(EvalFailure::ZeroDivision);
            if (rules_.integer_powers_by_squaring) return value(sym_f64_int_power(b, n));  // never judged finite
            // n lies within the int range here, so the conversion to double is exact. A finite
            // base with an infinite result, such as 10**400, becomes Overflow if the rules ask for
            // it.
            return unless_overflow(soft_pow(b, static_cast<double>(n)), std::isfinite(b));
        }
        // The exact rational is compared, so only 1/2 itself goes to sqrt. An exponent of -1/2 is
        // evaluated and takes the general path.
        if (node::is_number(x) && x.number == mpq_class(1, 2)) {
            if (b < 0.0) return outside_domain();
            return value(std::sqrt(b));  // never judged finite
        }
        Result exponent = eval(x);
        if (!exponent.ok()) return exponent;
        double p = exponent.value;
        if (b == 0.0 && p < 0.0) return fail(EvalFailure::ZeroDivision);
        // Only a finite, non-integral exponent puts a negative base outside the domain. Without
        // isfinite a NaN exponent would count as non-integral, since NaN is unequal to its own
        // truncation.
        if (std::isfinite(p) && std::trunc(p) != p && b < 0.0) return outside_domain();
        // Both operands must be finite for an infinite power to count as overflow; an infinite
        // base or exponent may give an infinity legitimately.
        return unless_overflow(soft_pow(b, p), std::isfinite(b) && std::isfinite(p));
    }

    Result function(const ExprNode& e) {
        Result arg = eval(*e.args[0]);
        if (!arg.ok()) return arg;
        double x = arg.value;
        // Under strict domains the trigonometric functions of an infinity
        // fail; otherwise they are NaN. A NaN argument gives NaN throughout.
        bool angle_outside = rules_.strict_domains && std::isinf(x);
        switch (e.func) {
            case FuncKind::Sin:
                if (angle_outside) return fail(EvalFailure::Value);
                return checked(std::sin(x));
            case FuncKind::Cos:
                if (angle_outside) return fail(EvalFailure::Value);
                return checked(std::cos(x));
            case FuncKind::Tan:
                if (angle_outside) return fail(EvalFailure::Value);
                return checked(std::tan(x));
            case FuncKind::Sec: {
                if (angle_outside) return fail(EvalFailure::Value);
                double c = std::cos(x);
                if (c == 0.0) return fail(EvalFailure::ZeroDivision);  // the pole; no double has a cosine of exactly 0
                return checked(1.0 / c);
            }
            case FuncKind::Csc: {
                if (angle_outside) return fail(EvalFailure::Value);
                double s = std::sin(x);
                // Without this test the division would give an infinity, which passes as an
                // ordinary value unless finite values are asked for.
                if (s == 0.0) return fail(EvalFailure::ZeroDivision);
                return checked(1.0 / s);
            }
            case FuncKind::Cot: {
                if (angle_outside) return fail(EvalFailure::Value);
                double s = std::sin(x);
                if (s == 0.0) return fail(EvalFailure::ZeroDivision);
                return checked(std::cos(x) / s);  // not 1/tan(x)
            }
            case FuncKind::Asin:
                // False for NaN, so a NaN argument reaches asin and its NaN result is judged by
                // checked.
                if (std::fabs(x) > 1.0) return outside_domain();
                return checked(std::asin(x));
            case FuncKind::Acos:
                if (std::fabs(x) > 1.0) return outside_domain();
                return checked(std::acos(x));
            case FuncKind::Atan: return checked(std::atan(x));
            case FuncKind::Sinh: return unless_overflow(soft_sinh(x), std::isfinite(x));
            case FuncKind::Cosh: return unless_overflow(soft_cosh(x), std::isfinite(x));
            // The hyperbolic tangent stays between -1 and 1, so it needs no overflow test, unlike
            // sinh and cosh.
            case FuncKind::Tanh: return checked(soft_tanh(x));
            case FuncKind::Exp: return unless_overflow(soft_exp(x), std::isfinite(x));
            case FuncKind::Log:
                if (x < 0.0) return outside_domain();
                if (x == 0.0) {
                    if (rules_.strict_domains) return fail(EvalFailure::Value);
                    // Through checked this minus infinity becomes Value when finite values are
                    // asked for. The conversion to float therefore reports log(0) as Undefined and
                    // log(-1) as NotReal.
                    return checked(-std::numeric_limits<double>::infinity());
                }
                return checked(soft_log(x));
            case FuncKind::Abs: return checked(std::fabs(x));
        }
        // Reached only by a function kind that has no case above.
        return fail(EvalFailure::Value);
    }

    // Both members are references, so the lookup and the rules must outlive the evaluator. It is
    // used as a temporary within one call, which keeps that true.
    const SymLookup& lookup_;
    const F64Rules& rules_;
};

// What the conversion to float asks: every value finite, NotReal told apart
// from everything else.
constexpr F64Rules kConversionRules{.finite_values = true, .wide_exponents_fail = true, .sums_from_zero = true};

}  // namespace

SymF64<EvalFailure> sym_eval_f64(const ExprNode& e, const SymLookup& lookup, const F64Rules& rules) {
    return Evaluator(lookup, rules).eval(e);
}

SymF64<F64Failure> sym_eval_f64_with(const ExprNode& e, const SymLookup& lookup) {
    SymF64<EvalFailure> r = sym_eval_f64(e, lookup, kConversionRules);
    if (r.ok()) return {r.value, std::nullopt};
    // ZeroDivision, Overflow and Value all fold into Undefined. NotReal can still be told apart
    // here because kConversionRules leaves strict_domains off; with it on, outside_domain would
    // answer Value.
    return {0, *r.failure == EvalFailure::NotReal ? F64Failure::NotReal : F64Failure::Undefined};
}

SymF64<EvalFailure> sym_const_f64(const ExprNode& e, const SymLookup& lookup) { return sym_eval_f64(e, lookup, {}); }

SymF64<EvalFailure> sym_eval_f64_values(const ExprNode& e, const SymLookup& lookup, bool exact_sums) {
    // Integer powers go through soft_pow here because the squaring path never reports overflow.
    // finite_values stays off, so an infinity supplied by the lookup is a value and not a failure.
    const F64Rules rules{.exact_sums = exact_sums,
                         .overflow_fails = true,
                         .strict_domains = true,
                         .integer_powers_by_squaring = false};
    return sym_eval_f64(e, lookup, rules);
}

std::optional<double> sym_no_symbols(std::string_view) { return std::nullopt; }

double sym_f64_int_power(double v, long n) {
    // The negation is done in unsigned arithmetic, since negating the lowest long as a signed
    // number would overflow.
    unsigned long m = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    double r = (m & 1) ? v : 1.0;
    // Each round squares v and multiplies it into r when the next bit of the exponent is set. For
    // n = 13, binary 1101, r goes from v to v**5 to v**13. For n = 0 the loop is skipped and the
    // result is 1.0.
    for (m >>= 1; m != 0; m >>= 1) {
        v = v * v;
        if (m & 1) r = r * v;
    }
    return n < 0 ? 1.0 / r : r;
}

double sym_rational_to_f64(const mpq_class& q) {
    double v = py_ratio_to_f64(q.get_num(), q.get_den());
    // An infinite quotient is turned into NaN, so a number node too large for a double never acts
    // as a signed infinity in the comparisons of the evaluators.
    return std::isinf(v) ? std::nan("") : v;
}

std::string_view sym_eval_failure_text(EvalFailure f) {
    switch (f) {
        case EvalFailure::ZeroDivision: return "ZeroDivisionError";
        case EvalFailure::Overflow: return "OverflowError";
        case EvalFailure::Value:
        case EvalFailure::NotReal: return "ValueError";
    }
    return "ValueError";
}

}  // namespace wy
