// Greatest common divisors and square-free decomposition (Yun's algorithm).
#include "sym/poly.hpp"

namespace wy {

namespace {

Poly quotient(const Poly& p, const Poly& d) { return sym_poly_divmod(p, d.coeffs).first; }

// c - b'
Poly minus_derivative(const Poly& c, const Poly& b) { return sym_poly_add(c, sym_poly_neg(sym_poly_derivative(b)).coeffs); }

}  // namespace

Poly sym_poly_gcd(const Poly& p, const Poly& q) {
    Poly a = p, b = q;
    while (!b.coeffs.empty()) {
        Poly r = sym_poly_divmod(a, b.coeffs).second;
        a = std::move(b);
        b = std::move(r);
    }
    return sym_poly_monic(a);
}

SqfDecomposition sym_poly_sqf_list(const Poly& p) {
    if (p.coeffs.empty()) return {mpq_class(0), {}};
    if (p.coeffs.size() == 1) return {p.coeffs[0], {}};
    SqfDecomposition out{p.coeffs.back(), {}};
    Poly f = sym_poly_monic(p);
    Poly f1 = sym_poly_derivative(f);
    Poly g = sym_poly_gcd(f, f1);
    Poly b = quotient(f, g);
    Poly c = quotient(f1, g);
    Poly d = minus_derivative(c, b);
    for (uint32_t m = 1; b.coeffs.size() > 1; ++m) {
        Poly a = sym_poly_gcd(b, d);
        if (a.coeffs.size() >= 2) out.factors.emplace_back(a, m);  // a constant is not listed
        b = quotient(b, a);
        c = quotient(d, a);
        d = minus_derivative(c, b);
    }
    return out;
}

Poly sym_poly_sqf_part(const Poly& p) {
    if (p.coeffs.size() < 2) return sym_poly_monic(p);
    Poly g = sym_poly_gcd(p, sym_poly_derivative(p));
    return sym_poly_monic(quotient(p, g));
}

}  // namespace wy
