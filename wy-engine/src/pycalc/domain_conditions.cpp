// The structural half of the continuity check: one walk of the expression
// tree collects the conditions under which it is defined, and says whether
// the conditions can be decided at all. Parts free of the variable are judged
// at once by their double value.
#include <cmath>

#include "pycalc/domain.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/poly.hpp"

namespace wy {

namespace {

bool contains(const ExprRef& e, std::string_view var) { return sym_contains_symbol(*e, var); }

// The double value of a part free of the variable.
SymF64<EvalFailure> constant_value(const ExprRef& e) { return sym_const_f64(*e, sym_no_symbols); }

bool is_polynomial_shaped(const ExprRef& e, std::string_view var) {
    switch (e->form) {
        case ExprForm::Pow: {
            const ExprNode& p = *e->args[1];
            return p.form == ExprForm::Number && p.number.get_den() == 1 && is_polynomial_shaped(e->args[0], var);
        }
        case ExprForm::Number:
        case ExprForm::Pi:
        case ExprForm::E:
        case ExprForm::Symbol: return true;
        case ExprForm::Add:
        case ExprForm::Mul:
            for (const ExprRef& c : e->args)
                if (!is_polynomial_shaped(c, var)) return false;
            return true;
        default: return !contains(e, var);
    }
}

// At most a + b·var with coefficients free of it.
bool is_linear_in(const ExprRef& e, std::string_view var) {
    auto coeffs = sym_poly_coeffs_expr(e, var);
    if (!coeffs || coeffs->size() >= 3) return false;
    for (const ExprRef& c : *coeffs)
        if (contains(c, var)) return false;
    return true;
}

// Whether the condition can be decided on an interval: a polynomial shape, or
// one variable part reached through monotonic functions, or sin/cos of a linear argument.
bool is_decidable(ExprRef e, std::string_view var) {
    for (;;) {
        if (!contains(e, var) || is_polynomial_shaped(e, var)) return true;
        switch (e->form) {
            case ExprForm::Add:
            case ExprForm::Mul: {
                ExprRef only;
                for (const ExprRef& c : e->args) {
                    if (!contains(c, var)) continue;
                    if (only) return false;
                    only = c;
                }
                if (!only) return false;
                e = only;
                continue;
            }
            case ExprForm::Pow:
                if (e->args[1]->form != ExprForm::Number) return false;
                e = e->args[0];
                continue;
            case ExprForm::Func:
                switch (e->func) {
                    case FuncKind::Asin:
                    case FuncKind::Acos:
                    case FuncKind::Atan:
                    case FuncKind::Sinh:
                    case FuncKind::Cosh:
                    case FuncKind::Tanh:
                    case FuncKind::Exp:
                    case FuncKind::Log: e = e->args[0]; continue;
                    case FuncKind::Sin:
                    case FuncKind::Cos: {
                        const ExprRef& u = e->args[0];
                        if (is_linear_in(u, var)) return true;
                        return u->form == ExprForm::Func && u->func == FuncKind::Abs && is_linear_in(u->args[0], var);
                    }
                    default: return false;
                }
            default: return false;
        }
    }
}

DomainVerdict push_if_decidable(std::vector<DomainCondition>& list, ConditionKind kind, const ExprRef& e,
                                std::string_view var) {
    if (!is_decidable(e, var)) return DomainVerdict::Undecided;
    list.push_back({kind, e});
    return DomainVerdict::Collected;
}

// An even root (or a power with a symbolic exponent) of a base free of the variable.
DomainVerdict constant_base_verdict(const ExprRef& base) {
    SymF64<EvalFailure> v = constant_value(base);
    if (!v.ok() || !std::isfinite(v.value)) return DomainVerdict::Undecided;
    return v.value >= 0 ? DomainVerdict::Collected : DomainVerdict::Discontinuous;
}

// The argument of asin/acos (within [-1, 1]) or log (positive): a condition
// when it holds the variable, else judged by its value.
DomainVerdict argument_verdict(std::vector<DomainCondition>& list, ConditionKind kind, const ExprRef& u,
                               std::string_view var) {
    if (contains(u, var)) return push_if_decidable(list, kind, u, var);
    SymF64<EvalFailure> v = constant_value(u);
    if (!v.ok() || !std::isfinite(v.value)) return DomainVerdict::Undecided;
    bool inside = kind == ConditionKind::WithinUnit ? std::fabs(v.value) <= 1 : v.value > 0;
    return inside ? DomainVerdict::Collected : DomainVerdict::Discontinuous;
}

DomainVerdict collect(ExprRef e, std::vector<DomainCondition>& list, std::string_view var) {
    while (e->form == ExprForm::Func) {
        const ExprRef& u = e->args[0];
        if (e->func == FuncKind::Asin || e->func == FuncKind::Acos || e->func == FuncKind::Log) {
            ConditionKind kind = e->func == FuncKind::Log ? ConditionKind::Positive : ConditionKind::WithinUnit;
            if (DomainVerdict v = argument_verdict(list, kind, u, var); v != DomainVerdict::Collected) return v;
        }
        e = u;
    }
    switch (e->form) {
        case ExprForm::Add:
        case ExprForm::Mul:
            for (const ExprRef& c : e->args)
                if (DomainVerdict v = collect(c, list, var); v != DomainVerdict::Collected) return v;
            return DomainVerdict::Collected;
        case ExprForm::Pow: {
            const ExprRef &base = e->args[0], &exponent = e->args[1];
            if (DomainVerdict v = collect(base, list, var); v != DomainVerdict::Collected) return v;
            if (DomainVerdict v = collect(exponent, list, var); v != DomainVerdict::Collected) return v;
            // An odd root (integers included) is defined for every real base.
            if (exponent->form == ExprForm::Number && mpz_odd_p(exponent->number.get_den_mpz_t()))
                return DomainVerdict::Collected;
            if (contains(base, var)) return push_if_decidable(list, ConditionKind::NonNegative, base, var);
            return constant_base_verdict(base);
        }
        default: return DomainVerdict::Collected;
    }
}

bool is_negative_exponent(const ExprRef& p) {
    if (p->form == ExprForm::Number) return p->number < 0;
    SymF64<EvalFailure> v = constant_value(p);
    return v.ok() && v.value < 0;
}

// The expressions that must not vanish: bases of negative powers and the
// hidden denominators of tan, sec, csc, cot (and the argument of log).
void collect_nonzero_factors(ExprRef e, std::vector<ExprRef>& out) {
    for (;;) {
        switch (e->form) {
            case ExprForm::Pow: {
                const ExprRef base = e->args[0], exponent = e->args[1];
                if (!is_negative_exponent(exponent)) {
                    collect_nonzero_factors(base, out);
                    e = exponent;
                    continue;
                }
                collect_nonzero_factors(exponent, out);
                if (base->form == ExprForm::Func) {
                    const ExprRef& u = base->args[0];
                    switch (base->func) {
                        case FuncKind::Sec:
                        case FuncKind::Csc: e = u; continue;  // 1/sec is cos: no denominator of its own
                        case FuncKind::Tan:
                            collect_nonzero_factors(u, out);
                            out.push_back(sym_func(FuncKind::Sin, u));
                            return;
                        case FuncKind::Cot:
                            collect_nonzero_factors(u, out);
                            out.push_back(sym_func(FuncKind::Cos, u));
                            return;
                        default: break;
                    }
                }
                collect_nonzero_factors(base, out);
                out.push_back(base);
                return;
            }
            case ExprForm::Add:
            case ExprForm::Mul:
                for (const ExprRef& c : e->args) collect_nonzero_factors(c, out);
                return;
            case ExprForm::Func: {
                const ExprRef& u = e->args[0];
                collect_nonzero_factors(u, out);
                switch (e->func) {
                    case FuncKind::Tan:
                    case FuncKind::Sec: out.push_back(sym_func(FuncKind::Cos, u)); break;
                    case FuncKind::Csc:
                    case FuncKind::Cot: out.push_back(sym_func(FuncKind::Sin, u)); break;
                    case FuncKind::Log: out.push_back(u); break;
                    default: break;
                }
                return;
            }
            default: return;
        }
    }
}

}  // namespace

DomainVerdict calc_domain_conditions(const ExprRef& e, std::vector<DomainCondition>& list, std::string_view var) {
    if (DomainVerdict v = collect(e, list, var); v != DomainVerdict::Collected) return v;
    std::vector<ExprRef> factors;
    collect_nonzero_factors(e, factors);
    for (const ExprRef& f : factors) {
        if (contains(f, var)) {
            if (!is_decidable(f, var)) return DomainVerdict::Discontinuous;
            list.push_back({ConditionKind::NonZero, f});
            continue;
        }
        SymF64<EvalFailure> v = constant_value(f);
        if (v.ok() && v.value == 0.0) return DomainVerdict::Discontinuous;
    }
    return DomainVerdict::Collected;
}

}  // namespace wy
