// Magnitudes, signs and reliability of relation expressions, judged from the
// tree's structure where the double value alone cannot tell.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "expr/bounds.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

// Judges an expression's decimal magnitude, its sign and whether its value is known accurately
// enough, including cases where the plain double overflows or underflows. The three main functions
// recurse through the tree and fall back on ordinary or bounded evaluation where structure does
// not help. expr_sign uses the magnitudes to find a sum's dominant term, and expr_is_reliable
// combines them with error bounds. An empty optional means the question could not be decided, not
// that the answer is zero.
constexpr double kLn10 = 2.302585092994046;

bool finite(Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

// The numeric sign: from a value that is exactly real, finite and non-zero.
std::optional<int> numeric_sign(const RelExpr& e, const RelEnv& env) {
    auto v = expr_eval(e, env);
    // Zero gives no sign because it may be an underflowed non-zero value, and an infinity may be
    // an overflow. Callers then turn to the structure where they can.
    if (!v.ok() || v.value().im != 0 || !std::isfinite(v.value().re) || v.value().re == 0) return std::nullopt;
    return v.value().re > 0 ? 1 : -1;
}

// The exponent's value when it evaluates to a finite real.
std::optional<double> real_value(const RelExpr& e, const RelEnv& env) {
    auto v = expr_eval(e, env);
    if (!v.ok() || v.value().im != 0 || !std::isfinite(v.value().re)) return std::nullopt;
    return v.value().re;
}

}  // namespace

std::optional<double> expr_log10_numeric(const RelExpr& e, const RelEnv& env) {
    auto v = expr_eval(e, env);
    if (!v.ok() || !finite(v.value())) return std::nullopt;
    double m = expr_hypot(v.value().re, v.value().im);
    // Written as a negation so that NaN is refused along with zero, which has no finite logarithm.
    if (!(m > 0)) return std::nullopt;
    return soft_log10(m);
}

std::optional<double> expr_log10_magnitude(const RelExpr& e, const RelEnv& env) {
    switch (e.form) {
        case RelExpr::Form::Sum: {
            // The evaluated sum comes first because it accounts for cancellation between terms.
            // The structural estimate serves only when that value is zero, not finite or not
            // available.
            if (auto n = expr_log10_numeric(e, env)) return n;
            if (e.items.empty()) return std::nullopt;
            std::vector<double> mags;
            for (const RelExpr& item : e.items) {
                auto m = expr_log10_magnitude(item, env);
                // One term of unknown size could outweigh the others, so it leaves the whole sum
                // undecided.
                if (!m) return std::nullopt;
                mags.push_back(*m);
            }
            double largest = -INFINITY;
            for (double m : mags) largest = std::fmax(largest, m);
            double second = -INFINITY;
            int at_largest = 0;
            for (double m : mags) {
                if (m == largest) ++at_largest;
                else if (m < largest) second = std::fmax(second, m);
            }
            // One term must dominate all others by more than 17 decades.
            if (at_largest == 1 && largest - second > 17) return largest;
            return std::nullopt;
        }
        case RelExpr::Form::Product: {
            // Logarithms add where factors multiply, so 10^300 · 10^200 gives 500 although the
            // double product overflows. An empty product gives 0, the logarithm of 1.
            double total = 0;
            for (const RelExpr& item : e.items) {
                auto m = expr_log10_magnitude(item, env);
                if (!m) return std::nullopt;
                total += *m;
            }
            return total;
        }
        case RelExpr::Form::Power: {
            // |b^x| = |b|^x needs a real exponent, so a complex one gives nothing. The base may
            // itself be beyond the double range, as only its logarithm is used: base 10^400 with
            // exponent 2 gives 800.
            auto x = real_value(e.exponent(), env);
            if (!x) return std::nullopt;
            auto base = expr_log10_magnitude(e.base(), env);
            if (!base) return std::nullopt;
            return *x * *base;
        }
        case RelExpr::Form::Call:
            if (e.func == RelFuncKind::Exp) {
                auto x = real_value(e.items[0], env);
                if (!x) return std::nullopt;
                // e^x is 10^(x / ln 10), so x = 1000 gives about 434.29 without computing the
                // exponential.
                return *x / kLn10;
            }
            return expr_log10_numeric(e, env);
        default: return expr_log10_numeric(e, env);
    }
}

std::optional<int> expr_sign(const RelExpr& e, const RelEnv& env) {
    switch (e.form) {
        case RelExpr::Form::Sum: {
            if (auto s = numeric_sign(e, env)) return s;
            auto m = expr_log10_magnitude(e, env);
            if (!m) return std::nullopt;
            // The sign of the dominant term.
            for (const RelExpr& item : e.items) {
                auto mi = expr_log10_magnitude(item, env);
                // Exact comparison works because a dominated sum returns its largest term's
                // logarithm unchanged, and computing it again gives the same double.
                if (mi && *mi == *m) return expr_sign(item, env);
            }
            return std::nullopt;
        }
        case RelExpr::Form::Product: {
            // Signs multiply without forming the product, so overflow in the factors does no harm.
            // One undecided factor leaves the product undecided.
            int sign = 1;
            for (const RelExpr& item : e.items) {
                auto s = expr_sign(item, env);
                if (!s) return std::nullopt;
                sign *= *s;
            }
            return sign;
        }
        case RelExpr::Form::Power: {
            auto s = expr_sign(e.base(), env);
            if (!s) return std::nullopt;
            if (*s > 0) return 1;
            auto x = expr_eval(e.exponent(), env);
            // A negative base has a real sign only under an integer exponent: (-2)^3 is negative
            // and (-2)^-4 positive. The self-comparison with trunc also rejects NaN.
            if (!x.ok() || x.value().im != 0 || x.value().re != std::trunc(x.value().re)) return std::nullopt;
            return std::fmod(x.value().re, 2) == 0 ? 1 : -1;
        }
        case RelExpr::Form::Call:
            if (e.func == RelFuncKind::Exp) return 1;
            return numeric_sign(e, env);
        default: return numeric_sign(e, env);
    }
}

bool expr_bounded_is_determined(const RelExpr& e, const RelEnv& env) {
    auto b = expr_eval_bounded(e, env);
    if (!b.ok()) return false;
    const BoundedValue& v = b.value();
    if (!finite(v.value) || !std::isfinite(v.err)) return false;
    double m = expr_hypot(v.value.re, v.value.im);
    // A zero value has no relative error, so it counts only when its bound is exactly zero.
    // Otherwise the error may reach half the magnitude: 10 with error 5 passes, with error 6 it
    // does not.
    if (m == 0) return v.err == 0;
    return v.err <= 0.5 * m;
}

bool expr_is_reliable(const RelExpr& e, const RelEnv& env) {
    switch (e.form) {
        case RelExpr::Form::Sum: {
            if (expr_bounded_is_determined(e, env)) return true;
            // When the bound is too wide or not finite, the sum must still have a known magnitude,
            // and then each of its terms must be reliable as well.
            if (!expr_log10_magnitude(e, env)) return false;
            for (const RelExpr& item : e.items)
                if (!expr_is_reliable(item, env)) return false;
            return true;
        }
        case RelExpr::Form::Product:
            for (const RelExpr& item : e.items)
                if (!expr_is_reliable(item, env)) return false;
            return true;
        case RelExpr::Form::Power: {
            auto x = expr_eval_bounded(e.exponent(), env);
            if (!x.ok() || x.value().value.im != 0 || !std::isfinite(x.value().value.re) || !std::isfinite(x.value().err))
                return false;
            if (!expr_is_reliable(e.base(), env)) return false;
            // An exponent error is multiplied by the base's logarithm. With base 10^2 and exponent
            // 200, an error of 0.1 moves the result by 0.2 decades and passes; an error of 0.3
            // moves it by 0.6 and fails.
            double l = expr_log10_magnitude(e.base(), env).value_or(0);
            double ex = x.value().value.re;
            // The result's decimal exponent must be known to half a decade or one part in 10^9.
            return x.value().err * std::fabs(l) <= std::fmax(std::fabs(ex * l) * 1e-9, 0.5);
        }
        case RelExpr::Form::Call:
            if (e.func == RelFuncKind::Exp) {
                auto x = expr_eval_bounded(e.items[0], env);
                if (!x.ok() || !std::isfinite(x.value().value.re) || !std::isfinite(x.value().err) ||
                    x.value().value.im != 0)
                    return false;
                // The same limit as for powers, with the error converted to decades: at x = 1000
                // an error of 1 is about 0.43 and passes, while 2 is about 0.87 and fails.
                return x.value().err / kLn10 <= std::fmax(std::fabs(x.value().value.re / kLn10) * 1e-9, 0.5);
            }
            return expr_bounded_is_determined(e, env);
        default: return expr_bounded_is_determined(e, env);
    }
}

bool expr_has_log1p(const RelExpr& e) {
    if (e.form == RelExpr::Form::Call && e.func == RelFuncKind::Log1p) return true;
    for (const RelExpr& item : e.items)
        if (expr_has_log1p(item)) return true;
    return false;
}

std::optional<std::pair<double, double>> expr_residual_sum(const std::vector<RelExpr>& terms, const RelEnv& env,
                                                           std::string_view symbol, double trial) {
    // The trial value goes into a copy, where it replaces an existing entry or adds one, so the
    // caller's environment stays as it was.
    RelEnv trial_env = env;
    trial_env[std::string(symbol)] = trial;
    double sum = 0, err = 0;
    for (const RelExpr& t : terms) {
        auto b = expr_eval_bounded(t, trial_env);
        // Only the value is checked here; a bound that is not finite is passed on in the returned
        // error. With no terms the result is (0, 0).
        if (!b.ok() || !std::isfinite(b.value().value.re) || b.value().value.im != 0) return std::nullopt;
        sum += b.value().value.re;
        err += b.value().err;
    }
    return std::pair{sum, err};
}

}  // namespace wy
