// The double value of an expression at a point, as the compiled double-valued
// functions compute it: every failure carries its reason, and an infinite
// result from finite arguments (exp(1000)) is an overflow, while an infinity
// passed in (exp(inf)) goes through as a value.
#include <cmath>
#include <limits>
#include <vector>

#include "py/math/pymath.hpp"
#include "sym/eval.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

using Result = SymF64<EvalFailure>;

// The 0 only fills the value slot, so callers test ok() before they read value.
Result fail(EvalFailure f) { return {0, f}; }
Result value(double v) { return {v, std::nullopt}; }
// r unless finite arguments overflowed into it.
Result unless_overflow(double r, bool finite_arguments) {
    if (finite_arguments && std::isinf(r)) return fail(EvalFailure::Overflow);
    return value(r);
}

// Walks the tree recursively and hands the first failure met up unchanged, so the order in which
// operands are evaluated decides which reason is reported. Nothing is cached: a subtree that
// occurs twice is computed twice. The lookup is held by reference and must outlive the evaluator.
class Evaluator {
public:
    Evaluator(const SymLookup& lookup, bool exact_sums) : lookup_(lookup), exact_sums_(exact_sums) {}

    Result eval(const ExprNode& e) {
        switch (e.form) {
            case ExprForm::Number: return value(sym_rational_to_f64(e.number));
            case ExprForm::Pi: return value(3.141592653589793);
            case ExprForm::E: return value(2.718281828459045);
            case ExprForm::Symbol: {
                auto v = lookup_(e.name);
                if (!v) return fail(EvalFailure::Value);
                return value(*v);
            }
            case ExprForm::ComplexInfinity:
            case ExprForm::NaN: return fail(EvalFailure::Value);
            // The two ways can differ: for 1e16 + 1 - 1e16 in that order, fold loses the 1 to
            // rounding and gives 0, while exact_sum gives 1.
            case ExprForm::Add: return exact_sums_ ? exact_sum(e) : fold(e);
            case ExprForm::Mul: return fold(e);
            case ExprForm::Pow: return power(e);
            case ExprForm::Func: return function(e);
        }
        return fail(EvalFailure::Value);
    }

private:
    // Left to right from the first operand, in stored order.
    Result fold(const ExprNode& e) {
        bool sum = e.form == ExprForm::Add;
        // Reads the first operand unconditionally, so the node must have at least one.
        Result acc = eval(*e.args[0]);
        if (!acc.ok()) return acc;
        for (size_t i = 1; i < e.args.size(); ++i) {
            Result r = eval(*e.args[i]);
            if (!r.ok()) return r;
            acc.value = sum ? acc.value + r.value : acc.value * r.value;
        }
        return acc;
    }

    Result exact_sum(const ExprNode& e) {
        std::vector<double> terms;
        terms.reserve(e.args.size());
        for (const ExprRef& t : e.args) {
            Result r = eval(*t);
            if (!r.ok()) return r;
            terms.push_back(r.value);
        }
        return value(sym_exact_sum(terms));
    }

    Result power(const ExprNode& e) {
        Result base = eval(*e.args[0]);
        if (!base.ok()) return base;
        double b = base.value;
        const ExprNode& x = *e.args[1];
        if (node::is_int_number(x)) {
            const mpz_class& z = x.number.get_num();
            long n = z.fits_sint_p() ? z.get_si()
                                     : (z < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max());
            // Tested before soft_pow so that 0**-2 is reported as a division by zero and not as an
            // overflow. A base of -0.0 compares equal to 0.0 and fails too.
            if (b == 0.0 && n < 0) return fail(EvalFailure::ZeroDivision);
            return unless_overflow(soft_pow(b, static_cast<double>(n)), std::isfinite(b));
        }
        // The rational itself is compared, so only a literal 1/2 takes this branch; a symbol whose
        // value is 0.5 goes through soft_pow below. The root of a finite number is finite, hence
        // no overflow check.
        if (node::is_number(x) && x.number == mpq_class(1, 2)) {
            if (b < 0.0) return fail(EvalFailure::Value);
            return value(std::sqrt(b));
        }
        Result exponent = eval(x);
        if (!exponent.ok()) return exponent;
        double p = exponent.value;
        if (b == 0.0 && p < 0.0) return fail(EvalFailure::ZeroDivision);
        // A negative base has no real power here: (-8)**(1/3) has p = 0.333..., which trunc turns
        // into 0, so it fails. The isfinite test keeps a NaN exponent out of this branch, since
        // NaN differs from its own trunc.
        if (std::isfinite(p) && b < 0.0 && std::trunc(p) != p) return fail(EvalFailure::Value);
        return unless_overflow(soft_pow(b, p), std::isfinite(b) && std::isfinite(p));
    }

    Result function(const ExprNode& e) {
        Result arg = eval(*e.args[0]);
        if (!arg.ok()) return arg;
        double x = arg.value;
        bool periodic_domain = !std::isinf(x);  // a NaN argument gives NaN
        switch (e.func) {
            case FuncKind::Sin:
                if (!periodic_domain) return fail(EvalFailure::Value);
                return value(std::sin(x));
            case FuncKind::Cos:
                if (!periodic_domain) return fail(EvalFailure::Value);
                return value(std::cos(x));
            case FuncKind::Tan:
                if (!periodic_domain) return fail(EvalFailure::Value);
                return value(std::tan(x));
            case FuncKind::Sec: {
                if (!periodic_domain) return fail(EvalFailure::Value);
                double c = std::cos(x);
                // Only an exact zero fails. At the double nearest pi/2 the cosine is about
                // 6.1e-17, so sec gives about 1.6e16 there.
                if (c == 0.0) return fail(EvalFailure::ZeroDivision);
                return value(1.0 / c);
            }
            case FuncKind::Csc: {
                if (!periodic_domain) return fail(EvalFailure::Value);
                double s = std::sin(x);
                if (s == 0.0) return fail(EvalFailure::ZeroDivision);
                return value(1.0 / s);
            }
            case FuncKind::Cot: {
                if (!periodic_domain) return fail(EvalFailure::Value);
                double s = std::sin(x);
                if (s == 0.0) return fail(EvalFailure::ZeroDivision);
                return value(std::cos(x) / s);
            }
            case FuncKind::Asin:
                // An infinite argument fails here as well, while NaN compares false and goes
                // through to asin.
                if (std::fabs(x) > 1.0) return fail(EvalFailure::Value);
                return value(std::asin(x));
            case FuncKind::Acos:
                if (std::fabs(x) > 1.0) return fail(EvalFailure::Value);
                return value(std::acos(x));
            case FuncKind::Atan: return value(std::atan(x));
            case FuncKind::Sinh: return unless_overflow(soft_sinh(x), std::isfinite(x));
            // The check is on the result, not on a fixed argument limit, because the limits
            // differ: cosh(710) is about 1.1e308 and fits a double, but exp(710) does not.
            case FuncKind::Cosh: return unless_overflow(soft_cosh(x), std::isfinite(x));
            case FuncKind::Tanh: return value(soft_tanh(x));
            case FuncKind::Exp: return unless_overflow(soft_exp(x), std::isfinite(x));
            case FuncKind::Log:
                // Zero is refused along with the negatives, so log never yields minus infinity.
                if (x <= 0.0) return fail(EvalFailure::Value);
                return value(soft_log(x));
            case FuncKind::Abs: return value(std::fabs(x));
        }
        return fail(EvalFailure::Value);
    }

    const SymLookup& lookup_;
    bool exact_sums_;
};

}  // namespace

SymF64<EvalFailure> sym_eval_f64_values(const ExprNode& e, const SymLookup& lookup, bool exact_sums) {
    return Evaluator(lookup, exact_sums).eval(e);
}

// Each value is added into a list of partials that keeps every rounding error, and the list is
// rounded once at the end. For 1e16, 1, -1e16 the partials go [1e16], [1, 1e16], [1, 0], and the
// result is 1. The error terms rely on strict IEEE arithmetic: a compiler allowed to reorder sums
// could simplify lo to 0.
double sym_exact_sum(std::span<const double> values) {
    // Shewchuk: the partials are non-overlapping and their exact sum is the
    // exact sum of the values seen so far.
    std::vector<double> partials;
    for (double x : values) {
        size_t kept = 0;
        for (double y : partials) {
            // The formula for lo gives the exact rounding error only when x is the larger in
            // magnitude.
            if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
            double hi = x + y;
            double lo = y - (hi - x);
            // kept never passes the position being read, so the list can be rewritten while it is
            // walked.
            if (lo != 0.0) partials[kept++] = lo;
            x = hi;
        }
        partials.resize(kept);
        partials.push_back(x);
    }
    // Added from the largest down until a rounding error appears; then half-way
    // cases are settled by the sign of the partial below.
    size_t n = partials.size();
    if (n == 0) return 0.0;
    double hi = partials[--n], lo = 0.0;
    while (n > 0) {
        double x = hi, y = partials[--n];
        hi = x + y;
        lo = y - (hi - x);
        // n is now the number of partials below the one that left the error, which the next test
        // relies on.
        if (lo != 0.0) break;
    }
    // For 1 + 2^-53 + 2^-106, hi is 1 and lo is 2^-53, a tie that was rounded to even, but the
    // partial below is positive, so the true sum lies above the tie. Doubling lo gives 2^-52,
    // which adds to hi exactly, so the result becomes 1 + 2^-52. Had lo been less than half a
    // step, x - hi would differ from y and hi would stay.
    if (n > 0 && ((lo < 0.0 && partials[n - 1] < 0.0) || (lo > 0.0 && partials[n - 1] > 0.0))) {
        double y = lo * 2.0;
        double x = hi + y;
        if (y == x - hi) hi = x;
    }
    return hi;
}

// The texts are Python exception names; NotReal and Value share one, so the reason cannot be
// recovered from the text.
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
