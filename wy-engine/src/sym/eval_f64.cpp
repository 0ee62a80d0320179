// The double value of an expression, telling undefined from not-real results.
// Every value but an integer power and a square root is tested before it is
// returned: an infinity or a NaN makes the expression undefined.
#include <cmath>

#include "py/math/pymath.hpp"
#include "py/value.hpp"
#include "sym/eval.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

using Result = SymF64<F64Failure>;

Result fail(F64Failure f) { return {0, f}; }
Result finite(double v) {
    if (!std::isfinite(v)) return fail(F64Failure::Undefined);
    return {v, std::nullopt};
}

Result eval(const ExprNode& e, const SymLookup& lookup);

Result power(const ExprNode& e, const SymLookup& lookup) {
    Result b = eval(*e.args[0], lookup);
    if (!b.ok()) return b;
    double v = b.value;
    const ExprNode& x = *e.args[1];
    if (node::is_int_number(x)) {
        const mpz_class& n = x.number.get_num();
        if (!n.fits_sint_p()) return fail(F64Failure::Undefined);  // outside the 32-bit range
        long k = n.get_si();
        if (v == 0.0 && k < 0) return fail(F64Failure::Undefined);
        return {sym_f64_int_power(v, k), std::nullopt};  // an overflow stays an infinity here
    }
    if (node::is_number(x) && x.number == mpq_class(1, 2)) {
        if (v < 0) return fail(F64Failure::NotReal);
        return {std::sqrt(v), std::nullopt};
    }
    Result w = eval(x, lookup);
    if (!w.ok()) return w;
    if (v < 0 && w.value != std::trunc(w.value)) return fail(F64Failure::NotReal);
    if (v == 0.0 && w.value < 0) return fail(F64Failure::Undefined);
    return finite(soft_pow(v, w.value));
}

Result function(const ExprNode& e, const SymLookup& lookup) {
    Result u = eval(*e.args[0], lookup);
    if (!u.ok()) return u;
    double t = u.value;
    switch (e.func) {
        case FuncKind::Sin: return finite(std::sin(t));
        case FuncKind::Cos: return finite(std::cos(t));
        case FuncKind::Tan: return finite(std::tan(t));
        case FuncKind::Sec: return finite(1.0 / std::cos(t));
        case FuncKind::Csc: return finite(1.0 / std::sin(t));
        case FuncKind::Cot: return finite(std::cos(t) / std::sin(t));  // not 1/tan(t)
        case FuncKind::Asin:
            if (std::fabs(t) > 1) return fail(F64Failure::NotReal);
            return finite(std::asin(t));
        case FuncKind::Acos:
            if (std::fabs(t) > 1) return fail(F64Failure::NotReal);
            return finite(std::acos(t));
        case FuncKind::Atan: return finite(std::atan(t));
        case FuncKind::Sinh: return finite(soft_sinh(t));
        case FuncKind::Cosh: return finite(soft_cosh(t));
        case FuncKind::Tanh: return finite(soft_tanh(t));
        case FuncKind::Exp: return finite(soft_exp(t));
        case FuncKind::Log:
            if (t < 0) return fail(F64Failure::NotReal);
            if (t == 0) return fail(F64Failure::Undefined);
            return finite(soft_log(t));
        case FuncKind::Abs: return finite(std::fabs(t));
    }
    return fail(F64Failure::Undefined);
}

Result eval(const ExprNode& e, const SymLookup& lookup) {
    switch (e.form) {
        case ExprForm::Number: return finite(sym_rational_to_f64(e.number));
        case ExprForm::Pi: return {3.141592653589793, std::nullopt};
        case ExprForm::E: return {2.718281828459045, std::nullopt};
        case ExprForm::Symbol: {
            auto v = lookup(e.name);
            if (!v) return fail(F64Failure::Undefined);
            return finite(*v);
        }
        case ExprForm::Add: {
            double s = 0.0;
            for (const ExprRef& t : e.args) {
                Result r = eval(*t, lookup);
                if (!r.ok()) return r;
                s = s + r.value;
            }
            return finite(s);
        }
        case ExprForm::Mul: {
            double p = 1.0;
            for (const ExprRef& f : e.args) {
                Result r = eval(*f, lookup);
                if (!r.ok()) return r;
                p = p * r.value;
            }
            return finite(p);
        }
        case ExprForm::Pow: return power(e, lookup);
        case ExprForm::Func: return function(e, lookup);
        case ExprForm::ComplexInfinity:
        case ExprForm::NaN: return fail(F64Failure::Undefined);
    }
    return fail(F64Failure::Undefined);
}

}  // namespace

std::optional<double> sym_no_symbols(std::string_view) { return std::nullopt; }

double sym_f64_int_power(double v, long n) {
    unsigned long m = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    double r = (m & 1) ? v : 1.0;
    for (m >>= 1; m != 0; m >>= 1) {
        v = v * v;
        if (m & 1) r = r * v;
    }
    return n < 0 ? 1.0 / r : r;
}

double sym_rational_to_f64(const mpq_class& q) {
    double v = py_ratio_to_f64(q.get_num(), q.get_den());
    return std::isinf(v) ? std::nan("") : v;
}

SymF64<F64Failure> sym_eval_f64_with(const ExprNode& e, const SymLookup& lookup) { return eval(e, lookup); }

}  // namespace wy
