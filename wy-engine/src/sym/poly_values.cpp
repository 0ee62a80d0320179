// Polynomials meeting expressions and doubles: the expression of a polynomial,
// its coefficients as numbers, and the double value of an isolated real root.
#include <cmath>

#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/poly.hpp"
#include "sym/poly_sign.hpp"

namespace wy {

namespace {

// A bound with no double value counts as 0 while bisecting.
double bound_f64(const mpq_class& q) {
    double v = sym_rational_to_f64(q);
    return std::isnan(v) ? 0.0 : v;
}

}  // namespace

ExprRef sym_poly_as_expr(const Poly& p) {
    ExprRef g = sym_symbol(p.generator);
    std::vector<ExprRef> terms;
    if (p.expr_coeffs) {
        for (size_t i = 0; i < p.expr_coeffs->size(); ++i)
            terms.push_back(sym_mul({(*p.expr_coeffs)[i], sym_pow(g, sym_integer(static_cast<long>(i)))}));
    } else {
        for (size_t i = 0; i < p.coeffs.size(); ++i)
            if (p.coeffs[i] != 0) terms.push_back(sym_mul({sym_number(p.coeffs[i]), sym_pow(g, sym_integer(static_cast<long>(i)))}));
    }
    return sym_add(std::move(terms));
}

std::vector<ExprRef> sym_poly_coeff_exprs(const Coeffs& p) {
    if (p.empty()) return {sym_integer(0)};
    std::vector<ExprRef> out;
    out.reserve(p.size());
    for (size_t i = p.size(); i-- > 0;) out.push_back(sym_number(p[i]));
    return out;
}

double sym_root_to_f64(const RealRoot& root, const Coeffs& p) {
    if (root.exact()) return sym_rational_to_f64(root.lo);
    mpq_class lo = root.lo, hi = root.hi;
    const SignPoly sp = sym_sign_poly(p);
    int s = sym_sign_at(sp, lo);
    for (int round = 0; round < 200; ++round) {
        double w = bound_f64(lo), v = bound_f64(hi), m = (w + v) * 0.5;
        if (w >= m || v <= m) break;  // the interval no longer splits in doubles
        mpq_class mid = (lo + hi) / 2;
        int at_mid = sym_sign_at(sp, mid);
        if (at_mid == 0) return sym_rational_to_f64(mid);
        if (at_mid == s)
            lo = std::move(mid);
        else
            hi = std::move(mid);
    }
    return sym_rational_to_f64((lo + hi) / 2);
}

}  // namespace wy
