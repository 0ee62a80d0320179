// Deciding one domain condition on a closed interval: exactly by root
// isolation for rational polynomials, otherwise by dense sampling in doubles
// with every local minimum of |E| refined by golden-section search, so that a
// touch of zero between samples is still found.
#include <cmath>
#include <vector>

#include "pycalc/arguments.hpp"
#include "pycalc/domain.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/poly_sign.hpp"
#include "sym/real_roots.hpp"

namespace wy {

namespace {

constexpr int CONDITION_STEPS = 4000;
constexpr int GOLDEN_STEPS = 80;

bool sign_ok(ConditionKind kind, double v) {
    switch (kind) {
        case ConditionKind::NonZero: return v != 0;
        case ConditionKind::Positive: return v > 0;
        default: return v >= 0;
    }
}

class Sampler {
public:
    Sampler(const ExprRef& e, const std::string& var) : e_(e), var_(var) {}

    std::optional<double> at(double t) const {
        SymF64<EvalFailure> v = sym_const_f64(*e_, calc_lookup_variable(var_, t));
        if (!v.ok()) return std::nullopt;
        return v.value;
    }

    // At an end: the exact substitution when it simplifies to a number.
    std::optional<double> at_end(const mpq_class& end, double t) const {
        ExprRef exact = sym_subs(e_, {{var_, sym_number(end)}});
        if (exact->form == ExprForm::Number) return sym_rational_to_f64(exact->number);
        return at(t);
    }

private:
    const ExprRef& e_;
    const std::string& var_;
};

bool holds_by_sampling(ConditionKind kind, const ExprRef& e, const std::string& var, const mpq_class& lo,
                       const mpq_class& hi) {
    const Sampler f(e, var);
    const double lo_d = sym_rational_to_f64(lo), hi_d = sym_rational_to_f64(hi);
    std::vector<std::pair<double, double>> samples(CONDITION_STEPS + 1);
    for (int i = 0; i <= CONDITION_STEPS; ++i) {
        const double x = (i * (hi_d - lo_d)) / CONDITION_STEPS + lo_d;
        std::optional<double> v = i == 0 ? f.at_end(lo, lo_d) : i == CONDITION_STEPS ? f.at_end(hi, hi_d) : f.at(x);
        if (!v || !std::isfinite(*v) || !sign_ok(kind, *v)) return false;
        samples[i] = {x, *v};
    }
    double largest = 0;
    for (int i = 0; i < CONDITION_STEPS; ++i) {
        const double v = samples[i].second, w = samples[i + 1].second;
        if ((v > 0 && w < 0) || (v < 0 && w > 0)) return false;
    }
    for (const auto& s : samples) largest = std::fmax(largest, std::fabs(s.second));
    const double tol = std::fmax(largest, 1e-300) * 1e-13;
    for (int j = 1; j < CONDITION_STEPS; ++j) {
        const double here = std::fabs(samples[j].second);
        if (std::fabs(samples[j - 1].second) < here || std::fabs(samples[j + 1].second) < here) continue;
        double a = samples[j - 1].first, b = samples[j + 1].first;
        for (int step = 0; step < GOLDEN_STEPS; ++step) {
            const double d = b - a, c1 = a + 0.381966 * d, c2 = a + 0.618034 * d;
            std::optional<double> v1 = f.at(c1), v2 = f.at(c2);
            if (!v1 || !v2) return false;
            if (std::fabs(*v2) > std::fabs(*v1))
                b = c2;
            else
                a = c1;
        }
        std::optional<double> m = f.at((a + b) * 0.5);
        if (!m) return false;
        if (std::fabs(*m) <= tol && kind != ConditionKind::NonNegative) return false;
        if (!sign_ok(kind, *m)) return false;
    }
    return true;
}

}  // namespace

PyResult<bool> calc_polynomial_condition_holds(ConditionKind kind, const Poly& p, const mpq_class& lo,
                                               const std::optional<mpq_class>& hi) {
    if (p.coeffs.empty()) return kind == ConditionKind::NonNegative;  // the zero polynomial
    size_t budget = SYM_REAL_ROOTS_WORK;
    std::optional<RealRoots> roots = sym_real_roots_within(p, budget);
    if (!roots) return sym_real_roots_too_costly();
    const Coeffs& s = roots->square_free;
    // The signs of p between and beside its roots, paid from the same budget:
    // at points as long as the narrowed intervals' ends, exact rationals
    // would take seconds at a high degree.
    const SignPoly signs = sym_sign_poly(p.coeffs);
    auto sign_at = [&](const mpq_class& x) -> PyResult<int> {
        std::optional<int> sign = sym_sign_within(signs, x, budget);
        if (!sign) return sym_real_roots_too_costly();
        return *sign;
    };
    std::vector<RealRoot> inside;
    for (RealRoot& r : roots->roots)
        if (sym_root_cmp_rational(r, s, lo) >= 0 && (!hi || sym_root_cmp_rational(r, s, *hi) <= 0)) inside.push_back(r);
    switch (kind) {
        case ConditionKind::NonZero: return inside.empty();
        case ConditionKind::Positive: return inside.empty() && TRY(sign_at(lo)) > 0;
        default: break;
    }
    // Non-negative: at the ends (beyond the last root of a half-line, by the
    // leading coefficient) and between consecutive roots; touching zero is allowed.
    std::vector<mpq_class> points{lo};
    for (const RealRoot& r : inside) points.push_back(r.exact() ? r.lo : mpq_class((r.lo + r.hi) / 2));
    if (TRY(sign_at(lo)) < 0) return false;
    if (hi) {
        points.push_back(*hi);
        if (TRY(sign_at(*hi)) < 0) return false;
    } else if (p.coeffs.size() > 1 && p.coeffs.back() < 0) {
        return false;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i] < points[i + 1] && TRY(sign_at((points[i] + points[i + 1]) / 2)) < 0) return false;
    return true;
}

PyResult<bool> calc_condition_holds_on(const DomainCondition& c, const std::string& var, const mpq_class& lo,
                                       const mpq_class& hi) {
    if (c.kind == ConditionKind::WithinUnit) {
        // -1 <= E <= 1 as 1 - E >= 0 and then 1 + E >= 0.
        DomainCondition upper{ConditionKind::NonNegative, sym_add({sym_integer(1), sym_neg(c.e)})};
        DomainCondition lower{ConditionKind::NonNegative, sym_add({sym_integer(1), c.e})};
        const bool upper_holds = TRY(calc_condition_holds_on(upper, var, lo, hi));
        return upper_holds && TRY(calc_condition_holds_on(lower, var, lo, hi));
    }
    PolyReading p = sym_poly_coeffs_rational(c.e, var);
    if (p.poly) return calc_polynomial_condition_holds(c.kind, *p.poly, lo, hi);
    return holds_by_sampling(c.kind, c.e, var, lo, hi);
}

}  // namespace wy
