// The double value of an expression as the symbolic module functions read
// constants: each failure carries its reason, and a non-finite result (an
// overflowing power) is returned as a value for the caller to judge.
#include <cmath>
#include <limits>

#include "py/math/pymath.hpp"
#include "sym/eval.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

using Result = SymF64<EvalFailure>;

// The value 0 beside a failure is only a filler, so a caller must test ok() before it reads the
// value.
Result fail(EvalFailure f) { return {0, f}; }
Result value(double v) { return {v, std::nullopt}; }

// Declared ahead because power and function call back into eval for their operands, while eval
// calls them for Pow and Func nodes.
Result eval(const ExprNode& e, const SymLookup& lookup);

// The base is evaluated first, so its failure wins over one in the exponent. The exponent is then
// handled by its form: an integer number, exactly 1/2, or anything else, which is evaluated to a
// double.
Result power(const ExprNode& e, const SymLookup& lookup) {
    Result base = eval(*e.args[0], lookup);
    if (!base.ok()) return base;
    double b = base.value;
    const ExprNode& x = *e.args[1];
    if (node::is_int_number(x)) {
        // The exponent saturated to the 32-bit range, then square-and-multiply.
        const mpz_class& z = x.number.get_num();
        long n = z.fits_sint_p() ? z.get_si() : (z < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max());
        // Tested before the power is taken, since square-and-multiply would divide 1.0 by 0.0 and
        // return an infinity as an ordinary value.
        if (b == 0.0 && n < 0) return fail(EvalFailure::ZeroDivision);
        return value(sym_f64_int_power(b, n));
    }
    if (node::is_number(x) && x.number == mpq_class(1, 2)) {
        if (b < 0.0) return fail(EvalFailure::NotReal);
        return value(std::sqrt(b));
    }
    Result exponent = eval(x, lookup);
    if (!exponent.ok()) return exponent;
    double p = exponent.value;
    if (b == 0.0 && p < 0.0) return fail(EvalFailure::ZeroDivision);
    // A negative base needs a whole exponent: for (-8)**(1/3), p is 0.333..., its truncation is 0,
    // and the result is NotReal. A NaN also differs from its own truncation, so the isfinite test
    // keeps it out of this failure.
    if (std::isfinite(p) && std::trunc(p) != p && b < 0.0) return fail(EvalFailure::NotReal);
    return value(soft_pow(b, p));
}

Result function(const ExprNode& e, const SymLookup& lookup) {
    Result arg = eval(*e.args[0], lookup);
    if (!arg.ok()) return arg;
    double v = arg.value;
    switch (e.func) {
        case FuncKind::Sin: return value(std::sin(v));
        case FuncKind::Cos: return value(std::cos(v));
        case FuncKind::Tan: return value(std::tan(v));
        case FuncKind::Sec: return value(1.0 / std::cos(v));
        case FuncKind::Csc:
            // Only a sine of exactly zero is a pole. The double nearest to pi has a sine of about
            // 1.22e-16, so csc(pi) comes out as a value near 8.2e15.
            if (std::sin(v) == 0.0) return fail(EvalFailure::ZeroDivision);
            return value(1.0 / std::sin(v));
        case FuncKind::Cot:
            if (std::sin(v) == 0.0) return fail(EvalFailure::ZeroDivision);
            return value(std::cos(v) / std::sin(v));
        case FuncKind::Asin:
            // The comparison is false for NaN, which therefore passes through asin as a NaN value
            // instead of failing.
            if (std::fabs(v) > 1.0) return fail(EvalFailure::NotReal);
            return value(std::asin(v));
        case FuncKind::Acos:
            if (std::fabs(v) > 1.0) return fail(EvalFailure::NotReal);
            return value(std::acos(v));
        case FuncKind::Atan: return value(std::atan(v));
        case FuncKind::Sinh: return value(soft_sinh(v));
        case FuncKind::Cosh: return value(soft_cosh(v));
        case FuncKind::Tanh: return value(soft_tanh(v));
        case FuncKind::Exp: return value(soft_exp(v));
        case FuncKind::Log:
            if (v < 0.0) return fail(EvalFailure::NotReal);
            // Zero gives minus infinity as a value, not a failure, and only arguments below zero
            // are NotReal. The comparison matches -0.0 as well.
            if (v == 0.0) return value(-std::numeric_limits<double>::infinity());
            return value(soft_log(v));
        case FuncKind::Abs: return value(std::fabs(v));
    }
    return fail(EvalFailure::Value);
}

Result eval(const ExprNode& e, const SymLookup& lookup) {
    switch (e.form) {
        case ExprForm::Number: return value(sym_rational_to_f64(e.number));
        case ExprForm::Pi: return value(3.141592653589793);
        case ExprForm::E: return value(2.718281828459045);
        case ExprForm::Symbol: {
            auto v = lookup(e.name);
            if (!v) return fail(EvalFailure::Value);
            return value(*v);
        }
        case ExprForm::ComplexInfinity:
        case ExprForm::NaN: return fail(EvalFailure::Value);
        case ExprForm::Add:
        case ExprForm::Mul: {
            bool sum = e.form == ExprForm::Add;
            // The first operand is read without a size check, so a sum or product node must have
            // at least one.
            Result acc = eval(*e.args[0], lookup);
            if (!acc.ok()) return acc;
            for (size_t i = 1; i < e.args.size(); ++i) {
                Result r = eval(*e.args[i], lookup);
                // A failing operand ends the fold even when the product so far is 0, so a zero
                // factor does not hide a pole or an unknown symbol.
                if (!r.ok()) return r;
                acc.value = sum ? acc.value + r.value : acc.value * r.value;
            }
            return acc;
        }
        case ExprForm::Pow: return power(e, lookup);
        case ExprForm::Func: return function(e, lookup);
    }
    return fail(EvalFailure::Value);
}

}  // namespace

SymF64<EvalFailure> sym_const_f64(const ExprNode& e, const SymLookup& lookup) { return eval(e, lookup); }

}  // namespace wy
