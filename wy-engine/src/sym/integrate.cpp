// Antiderivatives: polynomials in the variable (with coefficients free of it)
// and single terms C*sin, C*cos, C*exp of a linear argument a + b*x.
#include "sym/calculus.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"
#include "sym/poly.hpp"

namespace wy {

namespace {

PyError non_polynomial() { return unsupported("integrate of a non-polynomial"); }

// The antiderivative of one term that is not a polynomial in var; its argument's
// expansion takes its work from `budget`.
PyResult<ExprRef> integrate_term(const ExprRef& t, std::string_view var, size_t& budget) {
    // Factors free of var are set aside as a constant multiple; exactly one dependent factor may
    // remain, so x*sin(x) is refused, while 3*y*sin(x) passes with 3 and y as constants.
    std::vector<ExprRef> constant;
    std::vector<ExprRef> dependent;
    for (const ExprRef& f : node::factors_of(t)) (sym_contains_symbol(*f, var) ? dependent : constant).push_back(f);
    if (dependent.size() != 1) return non_polynomial();
    const ExprRef& v = dependent[0];
    ExprRef u;
    FuncKind kind;
    // A power with base E is treated like exp(u), so both spellings give a result written with
    // exp.
    if (v->form == ExprForm::Pow && v->args[0]->form == ExprForm::E) {
        u = v->args[1];
        kind = FuncKind::Exp;
    } else if (v->form == ExprForm::Func &&
               (v->func == FuncKind::Sin || v->func == FuncKind::Cos || v->func == FuncKind::Exp)) {
        u = v->args[0];
        kind = v->func;
    } else {
        return non_polynomial();
    }
    // Only the linearity test below uses the expanded form; the antiderivative keeps u as it was
    // written.
    std::optional<ExprRef> expanded = sym_expand_within(u, budget);
    if (!expanded) return sym_expansion_too_large();
    auto line = sym_poly_coeffs_expr(*expanded, var);
    // Two coefficients mean u = a + b*x, with a at index 0 and b at index 1. A zero b is refused
    // because the result is divided by it.
    if (!line || line->size() != 2 || node::is_zero(*(*line)[1])) return non_polynomial();
    ExprRef antiderivative = kind == FuncKind::Sin   ? sym_neg(sym_func(FuncKind::Cos, u))
                             : kind == FuncKind::Cos ? sym_func(FuncKind::Sin, u)
                                                     : sym_func(FuncKind::Exp, u);
    constant.push_back(std::move(antiderivative));
    // For 3*cos(2*x + 1) the constants are {3} and line is {1, 2}, which gives 3*sin(2*x + 1)/2.
    return sym_div(sym_mul(std::move(constant)), (*line)[1]);
}

}  // namespace

// coeffs[i] belongs to var**i and becomes coeffs[i]/(i + 1) * var**(i + 1): {1, 0, 3} gives x +
// x**3. An empty list gives 0, the empty sum.
ExprRef sym_integrate_poly_coeffs(const std::vector<ExprRef>& coeffs, std::string_view var) {
    ExprRef x = sym_symbol(std::string(var));
    std::vector<ExprRef> terms;
    terms.reserve(coeffs.size());
    for (size_t i = 0; i < coeffs.size(); ++i) {
        long next = static_cast<long>(i) + 1;
        terms.push_back(sym_mul({sym_mul({coeffs[i], sym_number(mpq_class(1, next))}), sym_pow(x, sym_integer(next))}));
    }
    return sym_add(std::move(terms));
}

PyResult<ExprRef> sym_integrate_expr(const ExprRef& e, std::string_view var) {
    size_t budget = SYM_EXPANSION_WORK;  // for every expansion of the call
    std::optional<ExprRef> expanded = sym_expand_within(e, budget);
    if (!expanded) return sym_expansion_too_large();
    ExprRef w = std::move(*expanded);
    // A polynomial is integrated in one go; only a mixed sum such as x + cos(x) is taken apart
    // into terms below.
    if (auto whole = sym_poly_coeffs_expr(w, var)) return sym_integrate_poly_coeffs(*whole, var);
    std::vector<ExprRef> polynomial_terms, integrated;
    for (const ExprRef& t : node::terms_of(w)) {
        if (sym_poly_coeffs_expr(t, var)) {
            polynomial_terms.push_back(t);
            continue;
        }
        // TRY leaves with the error of the first refused term, so no partial antiderivative is
        // returned. The budget goes by reference, so later terms have only what earlier expansions
        // left.
        integrated.push_back(TRY(integrate_term(t, var, budget)));
    }
    if (!polynomial_terms.empty()) {
        auto coeffs = sym_poly_coeffs_expr(sym_add(std::move(polynomial_terms)), var);
        integrated.push_back(sym_integrate_poly_coeffs(*coeffs, var));  // a sum of polynomials is one
    }
    return sym_add(std::move(integrated));
}

}  // namespace wy
