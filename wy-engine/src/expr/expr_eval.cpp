// Evaluation of relation expressions to complex values.
#include <cmath>

#include "expr/rel_expr.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

// Folds a relation tree into one complex value by recursion. expr_eval dispatches on the node's
// form and hands Power and Call nodes to eval_power and eval_call, which call back into it for
// their operands. TRY passes the first failure straight up, so one missing symbol in an evaluated
// operand ends the whole evaluation. Nothing is cached or modified along the way; the environment
// is only read.
Complex multiply(Complex acc, Complex item) {
    // Real operands stay exactly real: no 0·inf NaN from an imaginary part of zero.
    if (acc.im == 0 && item.im == 0) return {acc.re * item.re, 0};
    return {acc.re * item.re - acc.im * item.im, item.re * acc.im + acc.re * item.im};
}

// s / c as (s · conj(c)) / |c|².
Complex divide(Complex s, Complex c) {
    // A zero divisor makes norm 0 and so yields infinities or NaN rather than a failure. For (1,
    // 0) / (0, 2), norm is 4 and the result is (0, -0.5).
    double norm = c.re * c.re + c.im * c.im;
    return {(s.re * c.re + s.im * c.im) / norm, (s.im * c.re - s.re * c.im) / norm};
}

PyResult<Complex> eval_power(const RelExpr& e, const RelEnv& env) {
    // The exponent's form is tested before it is evaluated, because afterwards 1/3 is only a
    // rounded double. Just a literal quotient with denominator 3 and numerator 1 or -1 matches;
    // 2/6 takes the general path.
    const RelExpr& ex = e.exponent();
    // x^(1/3) and x^(-1/3) of a non-negative real take the real cube root exactly.
    if (ex.form == RelExpr::Form::Quotient && ex.b == 3 && (ex.a == 1 || ex.a == -1)) {
        Complex b = TRY(expr_eval(e.base(), env));
        if (b.im == 0 && b.re >= 0) {
            double r = std::cbrt(b.re);
            // A zero base with exponent -1/3 gives 1 / 0, which is infinity.
            return Complex{ex.a == 1 ? r : 1 / r, 0};
        }
        return expr_cpow(b, {ex.a / 3, 0});
    }
    Complex b = TRY(expr_eval(e.base(), env));
    Complex x = TRY(expr_eval(ex, env));
    return expr_cpow(b, x);
}

PyResult<Complex> eval_call(const RelExpr& e, const RelEnv& env) {
    const RelExpr& arg = e.items[0];
    // log(b^e) = e·log(b) for a positive real b, so a power beyond the double
    // range still has a logarithm.
    if (e.func == RelFuncKind::Log && arg.form == RelExpr::Form::Power) {
        Complex b = TRY(expr_eval(arg.base(), env));
        Complex x = TRY(expr_eval(arg.exponent(), env));
        // For 10^400 the power itself would be infinite, while 400 · log(10) is about 921.03. The
        // operands are evaluated apart for this reason, and reused below when the shortcut does
        // not apply.
        if (b.im == 0 && b.re > 0 && x.im == 0) return Complex{x.re * soft_log(b.re), 0};
        return expr_clog(expr_cpow(b, x));
    }
    Complex z = TRY(expr_eval(arg, env));
    switch (e.func) {
        case RelFuncKind::Sin: return expr_csin(z);
        case RelFuncKind::Cos: return expr_ccos(z);
        case RelFuncKind::Tan: return divide(expr_csin(z), expr_ccos(z));
        case RelFuncKind::Asin: return expr_casin(z);
        case RelFuncKind::Acos: return expr_cacos(z);
        case RelFuncKind::Atan:
            if (z.im != 0) return value_error("complex atan");
            return Complex{std::atan(z.re), 0};
        case RelFuncKind::Exp: return expr_cexp(z);
        case RelFuncKind::Expm1: {
            // Near zero, exp(z) - 1 would cancel most digits, so a real argument goes to the
            // dedicated function.
            if (z.im == 0) return Complex{soft_expm1(z.re), 0};
            Complex x = expr_cexp(z);
            return Complex{x.re - 1, x.im};
        }
        case RelFuncKind::Log: return expr_clog(z);
        case RelFuncKind::Log1p:
            // At or below -1 the real logarithm is undefined, so the complex one takes over: z =
            // -3 becomes the logarithm of -2.
            if (z.im == 0 && z.re > -1) return Complex{soft_log1p(z.re), 0};
            return expr_clog({1 + z.re, z.im});
        case RelFuncKind::Abs: return Complex{expr_hypot(z.re, z.im), 0};
        // The hyperbolic functions read the real part only.
        case RelFuncKind::Sinh: return Complex{soft_sinh(z.re), 0};
        case RelFuncKind::Cosh: return Complex{soft_cosh(z.re), 0};
        case RelFuncKind::Tanh: return Complex{soft_tanh(z.re), 0};
        case RelFuncKind::LambertW:
        case RelFuncKind::LambertWLower: {
            // A tiny imaginary part counts as rounding noise and is dropped. The limit is 1e-12
            // relative to |re|, but with |re| taken as at least 1: (0.5, 1e-13) passes and (0.5,
            // 1e-11) fails.
            if (std::fabs(z.im) > std::fmax(std::fabs(z.re), 1) * 1e-12) return value_error("LambertW of a complex number");
            double w = TRY(expr_lambert_w(z.re, e.func == RelFuncKind::LambertWLower));
            return Complex{w, 0};
        }
    }
    return value_error("unknown function");
}

}  // namespace

PyResult<Complex> expr_eval(const RelExpr& e, const RelEnv& env) {
    switch (e.form) {
        case RelExpr::Form::Number: return Complex{e.a, 0};
        case RelExpr::Form::Quotient: return Complex{e.a / e.b, 0};
        case RelExpr::Form::Complex: return Complex{e.a, e.b};
        case RelExpr::Form::Symbol: {
            auto it = env.find(e.name);
            if (it == env.end()) return value_error("no value for " + e.name);
            return Complex{it->second, 0};
        }
        case RelExpr::Form::Sum: {
            // An empty sum evaluates to 0, and an empty product below to 1.
            Complex acc{0, 0};
            for (const RelExpr& item : e.items) {
                Complex v = TRY(expr_eval(item, env));
                acc.re += v.re;
                acc.im += v.im;
            }
            return acc;
        }
        case RelExpr::Form::Product: {
            Complex acc{1, 0};
            for (const RelExpr& item : e.items) acc = multiply(acc, TRY(expr_eval(item, env)));
            return acc;
        }
        case RelExpr::Form::Power: return eval_power(e, env);
        case RelExpr::Form::Call: return eval_call(e, env);
    }
    return value_error("unknown expression node");
}

}  // namespace wy
