// The expansion of an expression in t into exponential-polynomial terms, and
// the numeric answer of "_expo_terms". Every recursion step counts one level
// of depth, so deeply nested input is refused instead of exhausting the stack.
#include <cmath>

#include "handwritten/differential_equations/expo_terms.hpp"
#include "py/math/pymath.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

PyError unsupported_form() { return value_error(EXPO_UNSUPPORTED); }

ExpoTerms single(ExpoTerm u) { return ExpoTerms{std::move(u)}; }

// The constant e (free of t) as one term.
ExpoTerms constant(const ExprRef& e) {
    ExpoTerm u = ode_unit_term();
    u.A = e;
    return single(ode_normalize_term(std::move(u)));
}

PyResult<ExpoTerms> sum_terms(const ExprNode& e, unsigned depth) {
    ExpoTerms joined;
    for (const ExprRef& term : e.args) {
        ExpoTerms t = TRY(ode_expo_terms_of(term, depth + 1));
        joined.insert(joined.end(), std::make_move_iterator(t.begin()), std::make_move_iterator(t.end()));
    }
    if (joined.size() > EXPO_MAX_TERMS) return unsupported_form();
    return ode_merge_terms(std::move(joined));
}

PyResult<ExpoTerms> product_terms(const ExprNode& e, unsigned depth) {
    ExpoTerms out{ode_unit_term()};
    for (const ExprRef& factor : e.args) out = TRY(ode_terms_product(out, TRY(ode_expo_terms_of(factor, depth + 1))));
    return out;
}

// Halves of e^{E1} and e^{E2} with signs and powers of i: the complex-exponential
// forms of sin, cos, sinh and cosh.
PyResult<ExpoTerms> two_exponentials(const ExpoTerms& x1, const ExpoTerms& x2, const mpq_class& q1, const mpq_class& q2,
                                     unsigned j) {
    const ExpoTerm E1 = TRY(ode_terms_exp(x1));
    const ExpoTerm E2 = TRY(ode_terms_exp(x2));
    return ode_merge_terms({ode_term_scale(E1, q1, j), ode_term_scale(E2, q2, j)});
}

PyResult<ExpoTerms> function_terms(const ExprRef& e, unsigned depth) {
    const mpq_class half(1, 2);
    switch (e->func) {
        case FuncKind::Exp:
        case FuncKind::Sinh:
        case FuncKind::Cosh:
        case FuncKind::Sin:
        case FuncKind::Cos: break;
        default:
            if (ode_mentions_t(*e)) return unsupported_form();
            return constant(e);
    }
    const ExpoTerms L = TRY(ode_expo_terms_of(e->args[0], depth + 1));
    switch (e->func) {
        case FuncKind::Exp: return single(TRY(ode_terms_exp(L)));
        case FuncKind::Sinh: return two_exponentials(L, ode_terms_scaled(L, -1, 0), half, -half, 0);
        case FuncKind::Cosh: return two_exponentials(L, ode_terms_scaled(L, -1, 0), half, half, 0);
        // sin u = −(i/2) e^{iu} + (i/2) e^{−iu}
        case FuncKind::Sin: return two_exponentials(ode_terms_scaled(L, 1, 1), ode_terms_scaled(L, -1, 1), -half, half, 1);
        default: return two_exponentials(ode_terms_scaled(L, 1, 1), ode_terms_scaled(L, -1, 1), half, half, 0);
    }
}

// An integer power of an expression in t.
PyResult<ExpoTerms> power_of_t_terms(const ExprNode& exponent, const ExprRef& base, unsigned depth) {
    if (exponent.form != ExprForm::Number || exponent.number.get_den() != 1 || !exponent.number.get_num().fits_slong_p())
        return unsupported_form();
    const int64_t k = exponent.number.get_num().get_si();
    const ExpoTerms L = TRY(ode_expo_terms_of(base, depth + 1));
    if (k > 0) {
        uint32_t top = 0;
        for (const ExpoTerm& u : L) top = std::max(top, u.n);
        if (top > 0 && k > static_cast<int64_t>(EXPO_MAX_T_POWER / top)) return value_error(EXPO_T_POWER);
        if (k > EXPO_MAX_POWER) return unsupported_form();
        return ode_terms_power(L, static_cast<uint64_t>(k));
    }
    // Only a single term without t has a reciprocal of this form (1/t and
    // 1/(t + 1) have none); its coefficient is never zero in a merged list.
    if (L.size() != 1 || L[0].n != 0 || L[0].c == 0 || k < -EXPO_MAX_POWER) return unsupported_form();
    return ode_terms_power(single(ode_term_reciprocal(L[0])), static_cast<uint64_t>(-k));
}

PyResult<ExpoTerms> power_terms(const ExprRef& e, unsigned depth) {
    const ExprRef& base = e->args[0];
    const ExprRef& exponent = e->args[1];
    if (ode_mentions_t(*base)) return power_of_t_terms(*exponent, base, depth);
    if (ode_mentions_t(*exponent)) {
        // b^u = e^{u log b} for a positive constant b.
        const SymF64<F64Failure> b = sym_eval_f64_with(*base, sym_no_symbols);
        if (!b.ok() || !(b.value > 0)) return unsupported_form();
        const ExpoTerms L = TRY(ode_expo_terms_of(sym_mul2(exponent, sym_func(FuncKind::Log, base)), depth + 1));
        return single(TRY(ode_terms_exp(L)));
    }
    const ExprNode& k = *exponent;
    if (base->form == ExprForm::Add && k.form == ExprForm::Number && k.number.get_den() == 1 && k.number >= 1 &&
        k.number <= EXPO_MAX_CONST_POWER)
        return ode_terms_power(TRY(ode_expo_terms_of(base, depth + 1)), k.number.get_num().get_ui());
    return constant(e);
}

// A constant part of a term as a double, or Type "can't convert expression to complex".
PyResult<double> constant_value(const ExprRef& e) {
    const SymF64<F64Failure> v = sym_eval_f64_with(*e, sym_no_symbols);
    if (!v.ok()) return type_error("can't convert expression to complex");
    return v.value;
}

PyValueResult term_value(const ExpoTerm& u) {
    if (u.n > EXPO_MAX_T_POWER) return value_error(EXPO_T_POWER);
    const double cf = sym_rational_to_f64(u.c);
    const double Af = TRY(constant_value(u.A));
    const double Pf = TRY(constant_value(u.P));
    const double Qf = TRY(constant_value(u.Q));
    const double m = soft_exp(Pf) * (cf * Af);
    double re = m * std::cos(Qf);
    double im = Qf == 0 ? 0.0 : m * std::sin(Qf);
    if (u.kind == 1) {
        const double i_re = -im;
        im = re;
        re = i_re;
    }
    const double af = TRY(constant_value(u.a));
    const double bf = TRY(constant_value(u.b));
    // + 0.0 turns a negative zero into +0.0
    return py_tuple_from_vec({PyValue::make_complex(re + 0.0, im + 0.0), PyValue(static_cast<int64_t>(u.n)),
                              PyValue::make_complex(af + 0.0, bf + 0.0)});
}

}  // namespace

bool ode_mentions_t(const ExprNode& e) { return sym_contains_symbol(e, "t"); }

PyResult<ExpoTerms> ode_expo_terms_of(const ExprRef& e, unsigned depth) {
    if (depth > EXPO_MAX_DEPTH) return unsupported_form();
    ExpoTerm u = ode_unit_term();
    switch (e->form) {
        case ExprForm::Number:
            if (e->number == 0) return ExpoTerms{};
            u.c = e->number;
            return single(std::move(u));
        case ExprForm::Pi: u.A = e; return single(std::move(u));
        case ExprForm::E: u.P = sym_integer(1); return single(std::move(u));
        case ExprForm::Symbol:
            if (e->name != "t") return constant(e);
            u.n = 1;
            return single(std::move(u));
        case ExprForm::Add: return sum_terms(*e, depth);
        case ExprForm::Mul: return product_terms(*e, depth);
        case ExprForm::Func: return function_terms(e, depth);
        case ExprForm::Pow: return power_terms(e, depth);
        case ExprForm::ComplexInfinity:
        case ExprForm::NaN: return unsupported_form();
    }
    return unsupported_form();
}

PyValueResult ode_expo_terms(const ExprRef& e) {
    const ExpoTerms terms = TRY(ode_expo_terms_of(e, 0));
    if (terms.empty()) return value_error("the function is identically zero");
    std::vector<PyValue> out;
    for (const ExpoTerm& u : terms) out.push_back(TRY(term_value(u)));
    return py_list_from_vec(std::move(out));
}

}  // namespace wy
