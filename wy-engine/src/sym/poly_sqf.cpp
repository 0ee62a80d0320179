// Greatest common divisors and square-free decomposition (Yun's algorithm).
// The gcd of two polynomials of degree 1 or more is taken over the integers
// by its images modulo primes (sym/integer_poly_gcd.hpp): the monic gcd is the
// one Euclid's algorithm over the rationals gives, at a small part of the cost.
#include <cstdint>
#include <limits>

#include "sym/integer_poly_gcd.hpp"
#include "sym/poly.hpp"
#include "sym/poly_sign.hpp"

namespace wy {

namespace {

// A positive multiple with coprime integer coefficients.
IntCoeffs integer_form(const Coeffs& p) { return sym_sign_poly(p).c; }

// The polynomial divided by its leading coefficient, as rationals.
Poly monic_of(const std::string& generator, const IntCoeffs& c) {
    Coeffs r;
    r.reserve(c.size());
    for (const mpz_class& k : c) {
        mpq_class q(k, c.back());
        q.canonicalize();
        r.push_back(std::move(q));
    }
    return sym_poly_from_coeffs(generator, std::move(r));
}

Poly quotient(const Poly& p, const Poly& d) { return sym_poly_divmod(p, d.coeffs).first; }

// c - b'
Poly minus_derivative(const Poly& c, const Poly& b) { return sym_poly_add(c, sym_poly_neg(sym_poly_derivative(b)).coeffs); }

}  // namespace

Poly sym_poly_gcd(const Poly& p, const Poly& q) {
    if (p.coeffs.size() >= 2 && q.coeffs.size() >= 2)
        return monic_of(p.generator, sym_int_poly_gcd(integer_form(p.coeffs), integer_form(q.coeffs), nullptr)->gcd);
    // A constant or zero operand ends Euclid's algorithm within a step.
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

std::optional<Poly> sym_poly_sqf_part_within(const Poly& p, size_t& budget) {
    if (p.coeffs.size() < 3) return sym_poly_monic(p);  // a constant, or a line: square-free
    IntCoeffs a = integer_form(p.coeffs), derivative;
    for (size_t i = 1; i < a.size(); ++i) derivative.push_back(a[i] * static_cast<unsigned long>(i));
    std::optional<IntPolyGcd> g = sym_int_poly_gcd(a, derivative, &budget);
    if (!g) return std::nullopt;
    return monic_of(p.generator, g->cofactor_a);  // p / gcd(p, p')
}

Poly sym_poly_sqf_part(const Poly& p) {
    size_t unbounded = std::numeric_limits<size_t>::max();
    return *sym_poly_sqf_part_within(p, unbounded);
}

}  // namespace wy
