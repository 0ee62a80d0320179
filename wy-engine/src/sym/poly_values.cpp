// Polynomials meeting expressions and doubles: the expression of a polynomial,
// its coefficients as numbers, and the double value of an isolated real root.
#include <algorithm>
#include <cmath>

#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/poly.hpp"
#include "sym/poly_sign.hpp"
#include "sym/root_descent.hpp"

namespace wy {

namespace {

// Halvings at most of an interval while looking for its root's double.
constexpr unsigned long kRounds = 200;

// A bound with no double value counts as 0 while bisecting.
double bound_f64(const mpq_class& q) {
    double v = sym_rational_to_f64(q);
    return std::isnan(v) ? 0.0 : v;
}

// log2 |q| within one: |q| lies in [2^(e - 1), 2^(e + 1)).
long exponent_of(const mpq_class& q) {
    return static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

// A depth by which halving (lo, hi) has surely made a cell narrower than half
// the spacing of the doubles around it, where the ends stop splitting: for an
// interval of one sign in the range of normal doubles, a cell no wider than
// min(|lo|, |hi|) 2^-54. Else the bisection's own limit.
unsigned long deepest_stop(const mpq_class& lo, const mpq_class& hi) {
    if (sgn(lo) != sgn(hi) || sgn(lo) == 0) return kRounds;
    const mpq_class& nearer = sgn(lo) > 0 ? lo : hi;
    const long near = exponent_of(nearer), width = exponent_of(hi - lo);
    if (near < -1000 || near > 1000) return kRounds;
    return static_cast<unsigned long>(std::clamp(width - near + 56, 0L, static_cast<long>(kRounds)));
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
    // The bisection below stops at the first cell whose ends are adjacent
    // doubles, at most kRounds deep: walked straight to a depth it cannot
    // pass, the cells on the way are the same, unless a midpoint is the root.
    const unsigned long deepest = deepest_stop(lo, hi);
    if (std::optional<mpz_class> j = sym_root_cell(sp, lo, hi, s, deepest)) {
        for (unsigned long depth = 0; depth <= deepest; ++depth) {
            const mpz_class at = *j >> (deepest - depth);
            mpq_class cell_lo = sym_cell_low(lo, hi, at, depth), cell_hi = sym_cell_high(lo, hi, at, depth);
            double w = bound_f64(cell_lo), v = bound_f64(cell_hi), m = (w + v) * 0.5;
            if (depth == kRounds || w >= m || v <= m) return sym_rational_to_f64((cell_lo + cell_hi) / 2);
        }
    }
    for (unsigned long round = 0; round < kRounds; ++round) {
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
