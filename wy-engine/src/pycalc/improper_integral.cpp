// Integrals over [a, infinity): computed only once the integrand is shown
// continuous on the whole half-line and x**1.01 times it has a finite limit,
// so that the numeric value is the value of a convergent integral.
#include <cmath>

#include "pycalc/analysis.hpp"
#include "pycalc/arguments.hpp"
#include "pylimit/series.hpp"
#include "pysym/lambdify.hpp"
#include "pysym/pysym.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

// Kept as an exact rational, so the scaled integrand holds x^(101/100) and not a rounded double.
// An exponent above 1 is what makes the test sufficient: a finite limit L bounds the integrand by
// a constant over x^1.01 far out, and that has a finite integral. 1/x^2 scales to x^-0.99 and
// passes with limit 0; 1/x scales to x^0.01, which grows without bound, and is refused.
const mpq_class DECAY_EXPONENT(101, 100);

PyError not_continuous() { return value_error("the integrand is not continuous on the whole interval [a, infinity)"); }

PyStatus check_continuous_from(const ExprRef& e, const mpq_class& a) {
    std::vector<DomainCondition> conditions;
    switch (calc_domain_conditions(e, conditions, "x")) {
        case DomainVerdict::Discontinuous: return not_continuous();
        case DomainVerdict::Undecided: return unsupported("continuous_domain raises here");
        case DomainVerdict::Collected: break;
    }
    bool fails = false;  // every condition is tried, an undecidable one ends the check
    for (const DomainCondition& c : conditions) {
        const HalfLineVerdict verdict = TRY(calc_condition_holds_on_half_line(c, "x", a));
        switch (verdict) {
            case HalfLineVerdict::Undecidable:
                return unsupported("continuous_domain on [a, oo) of a condition that is not polynomial");
            case HalfLineVerdict::Fails: fails = true; break;
            case HalfLineVerdict::Holds: break;
        }
    }
    // Reported only after the loop, so an undecidable condition wins over a failing one found
    // before it.
    if (fails) return not_continuous();
    return {};
}

PyStatus check_decay(const ExprRef& e) {
    const ExprRef scaled = sym_mul2(sym_pow(sym_symbol("x"), sym_number(DECAY_EXPONENT)), e);
    Modelled<LimitAtInfinity> limit = series_limit_at_infinity(scaled, "x");
    if (!limit.ok()) return unsupported("limit at infinity: " + not_modelled_text(limit.error()));
    const LimitAtInfinity& l = limit.value();
    // A limit of 0 passes like any other finite value; one that still holds a symbol or an
    // undefined part proves no bound.
    if (l.kind != LimitKind::Value || !sym_free_symbols(*l.value).empty() || sym_has_undefined(*l.value))
        return value_error("convergence cannot be established (the integrand does not decay faster than 1/x^1.01)");
    return {};
}

}  // namespace

PyResult<HalfLineVerdict> calc_condition_holds_on_half_line(const DomainCondition& c, const std::string& var,
                                                            const mpq_class& a) {
    // -1 <= u <= 1 is split into 1 - u >= 0 and 1 + u >= 0. Both halves are NonNegative, so the
    // recursion goes one level deep. For u = x - 3 the first half is 4 - x, which fails past x =
    // 4.
    if (c.kind == ConditionKind::WithinUnit) {
        const HalfLineVerdict upper = TRY(calc_condition_holds_on_half_line(
            {ConditionKind::NonNegative, sym_add({sym_integer(1), sym_neg(c.e)})}, var, a));
        if (upper != HalfLineVerdict::Holds) return upper;
        return calc_condition_holds_on_half_line({ConditionKind::NonNegative, sym_add({sym_integer(1), c.e})}, var, a);
    }
    PolyReading p = sym_poly_coeffs_rational(c.e, var);
    if (!p.poly) return HalfLineVerdict::Undecidable;
    // The absent upper bound stands for infinity.
    const bool holds = TRY(calc_polynomial_condition_holds(c.kind, *p.poly, a, std::nullopt));
    return holds ? HalfLineVerdict::Holds : HalfLineVerdict::Fails;
}

PyValueResult calc_improper_integral(const PyValue& f, double a) {
    const PyValue text = TRY(calc_expr_arg(f, nullptr));
    const ExprRef e = TRY(sym_value_to_expr(text));
    // The checks use this exact start, the quadrature below the double itself.
    const mpq_class start = TRY(calc_finite_end(a));
    TRY(check_continuous_from(e, start));
    TRY(check_decay(e));
    const PyValue g = TRY(sym_lambdify(e, {"x"}, LambdifyMode::MultiPrecision));
    // The infinite end selects the Gauss-Kronrod branch, which refuses a result whose error
    // estimate exceeds 1e-12 · max(|value|, 1).
    PyValue integral = TRY(calc_integrate_numeric(g, a, INFINITY));
    return py_dict_from_vec({{PyValue("integral"), std::move(integral)}});
}

}  // namespace wy
