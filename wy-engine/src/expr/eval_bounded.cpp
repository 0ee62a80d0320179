// Evaluation with a first-order forward error bound: each operation adds its own
// rounding, relative to its result, to the propagated error of its operands.
#include <cmath>

#include "expr/bounds.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

constexpr double kUlp = 2.220446049250313e-16;      // 2^-52
constexpr double kTwoUlp = 4.440892098500626e-16;   // 2^-51
constexpr double kTinyNormal = 2.2250738585072014e-308;

double magnitude(Complex z) { return expr_hypot(z.re, z.im); }

// Errors of the terms add up, and the rounding is charged on the sum of the magnitudes instead of
// the result, so cancellation stays visible: 1 + (-1) has 2^-52 from each leaf plus 2 · 2^-52
// here, 2^-50 in all around a value of 0. An empty sum is 0 with no error.
PyResult<BoundedValue> bounded_sum(const RelExpr& e, const RelEnv& env) {
    BoundedValue out{{0, 0}, 0};
    double magnitudes = 0;
    for (const RelExpr& item : e.items) {
        BoundedValue v = TRY(expr_eval_bounded(item, env));
        out.value.re += v.value.re;
        out.value.im += v.value.im;
        out.err += v.err;
        magnitudes += magnitude(v.value);
    }
    out.err += magnitudes * kUlp;
    return out;
}

// Relative errors of the nonzero factors add. All factors are evaluated before any error is
// formed, because a zero factor needs the magnitudes of all the others.
PyResult<BoundedValue> bounded_product(const RelExpr& e, const RelEnv& env) {
    std::vector<BoundedValue> children;
    children.reserve(e.items.size());
    for (const RelExpr& item : e.items) children.push_back(TRY(expr_eval_bounded(item, env)));
    // The value exactly as expr_eval multiplies.
    Complex acc{1, 0};
    for (const BoundedValue& c : children) {
        // Two real operands skip the complex formula: once a partial product overflows, infinity
        // times a zero imaginary part would give NaN.
        if (acc.im == 0 && c.value.im == 0) {
            acc = {acc.re * c.value.re, 0};
        } else {
            acc = {acc.re * c.value.re - acc.im * c.value.im, c.value.re * acc.im + acc.re * c.value.im};
        }
    }
    double p = magnitude(acc);
    double relative = 0, zero_terms = 0;
    for (size_t j = 0; j < children.size(); ++j) {
        double m = magnitude(children[j].value);
        if (m > 0) {
            relative += children[j].err / m;
        } else {
            // A zero factor: its error times the size of everything else.
            double others = 1;
            for (size_t k = 0; k < children.size(); ++k)
                if (k != j) others *= magnitude(children[k].value);
            // A relative error has no meaning at 0, so the absolute one is scaled: (1 + (-1)) · 3
            // gives 2^-50 · 3, although the product itself is 0.
            zero_terms += children[j].err * others;
        }
    }
    return BoundedValue{acc, p * (relative + kUlp) + zero_terms};
}

PyResult<BoundedValue> bounded_power(const RelExpr& e, const RelEnv& env) {
    BoundedValue b = TRY(expr_eval_bounded(e.base(), env));
    BoundedValue x = TRY(expr_eval_bounded(e.exponent(), env));
    Complex r = expr_cpow(b.value, x.value);
    double mb = magnitude(b.value);
    // Must precede the general formula. An exact zero base with a negative exponent also lands
    // here, since 0 <= 0.
    if (x.value.re < 0 && mb <= b.err) return BoundedValue{r, INFINITY};  // a pole within the error
    double mr = magnitude(r);
    double err = mr * kUlp;
    if (mb > 0) {
        // First-order change of b^x: ln|b| times the exponent's error plus |x|/|b| times the
        // base's error, both relative to the result.
        err += (x.err * std::fabs(soft_log(mb)) + b.err * magnitude(x.value) / mb) * mr;
    } else if (b.err > 0) {
        // No slope exists at base 0, so the error itself is raised to the power: 1e-16 under
        // exponent 0.5 gives 1e-8.
        err += soft_pow(b.err, std::fmax(x.value.re, 0));
    }
    return BoundedValue{r, err};
}

// The value comes from expr_eval on the whole call; the bounded evaluation of the argument
// supplies only the error, which each case scales by the size of the function's derivative or a
// bound on it.
PyResult<BoundedValue> bounded_call(const RelExpr& e, const RelEnv& env) {
    BoundedValue x = TRY(expr_eval_bounded(e.items[0], env));
    Complex f = TRY(expr_eval(e, env));
    double af = magnitude(f);
    double propagated = 0;
    switch (e.func) {
        case RelFuncKind::Sin:
        case RelFuncKind::Cos:
        case RelFuncKind::Abs:
        // The slope of these is at most 1 in size for real arguments.
        case RelFuncKind::Tanh: propagated = x.err; break;
        case RelFuncKind::Tan: propagated = (af * af + 1) * x.err; break;
        case RelFuncKind::Asin:
        case RelFuncKind::Acos: {
            double d = 1 / std::fmax(std::sqrt(std::fabs(1 - x.value.re * x.value.re)), kTinyNormal);
            propagated = d * x.err;
            // The slope blows up at ±1, but the function moves by only about sqrt(2·err) there: at
            // x = 1 with err 2^-52 the cap gives 2.1e-8.
            double cap = std::sqrt(2 * x.err);
            if (!std::isnan(cap)) propagated = std::fmin(propagated, cap);
            break;
        }
        case RelFuncKind::Atan: propagated = (1 / (x.value.re * x.value.re + 1)) * x.err; break;
        case RelFuncKind::Exp: propagated = af * x.err; break;
        case RelFuncKind::Expm1: {
            // The slope is e^x = f + 1, which |f| + 1 never undercuts for a real f.
            double d = af + 1;
            double ex = soft_exp(x.value.re);
            if (!std::isnan(ex)) d = std::fmax(d, ex);
            propagated = d * x.err;
            break;
        }
        case RelFuncKind::Log: propagated = (1 / magnitude(x.value)) * x.err; break;
        case RelFuncKind::Log1p: propagated = (1 / std::fmax(std::fabs(x.value.re + 1), kTinyNormal)) * x.err; break;
        case RelFuncKind::Sinh:
        // cosh bounds both slopes, as |sinh| never exceeds it.
        case RelFuncKind::Cosh: propagated = soft_cosh(x.value.re) * x.err; break;
        case RelFuncKind::LambertW:
        case RelFuncKind::LambertWLower: {
            // The slope of W is 1 / ((W + 1)·e^W), unbounded at W = -1, hence the floor and the
            // cap.
            double d = 1 / std::fmax(std::fabs((f.re + 1) * soft_exp(f.re)), kTinyNormal);
            propagated = d * x.err;
            double cap = std::sqrt(x.err * 5.43656365691809);  // sqrt(2e·err) near the branch point
            if (!std::isnan(cap)) propagated = std::fmin(propagated, cap);
            break;
        }
    }
    return BoundedValue{f, propagated + af * kTwoUlp};
}

}  // namespace

// Leaves carry one kUlp of relative error even when exactly representable, such as 1; only a zero
// leaf starts with no error.
PyResult<BoundedValue> expr_eval_bounded(const RelExpr& e, const RelEnv& env) {
    switch (e.form) {
        case RelExpr::Form::Number: return BoundedValue{{e.a, 0}, std::fabs(e.a) * kUlp};
        case RelExpr::Form::Quotient: {
            double r = e.a / e.b;
            return BoundedValue{{r, 0}, std::fabs(r) * kUlp};
        }
        case RelExpr::Form::Complex: return BoundedValue{{e.a, e.b}, expr_hypot(e.a, e.b) * kUlp};
        case RelExpr::Form::Symbol: {
            auto it = env.find(e.name);
            if (it == env.end()) return value_error("no value for " + e.name);
            return BoundedValue{{it->second, 0}, std::fabs(it->second) * kUlp};
        }
        case RelExpr::Form::Sum: return bounded_sum(e, env);
        case RelExpr::Form::Product: return bounded_product(e, env);
        case RelExpr::Form::Power: return bounded_power(e, env);
        case RelExpr::Form::Call: return bounded_call(e, env);
    }
    return value_error("unknown expression node");
}

}  // namespace wy
