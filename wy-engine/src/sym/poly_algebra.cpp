// The ring operations of exact polynomials and their long division.
#include "sym/poly.hpp"

namespace wy {

namespace {

void strip(Coeffs& c) {
    while (!c.empty() && c.back() == 0) c.pop_back();
}

// Every result built here passes through strip, so size minus 1 stays the degree and back() the
// non-zero leading coefficient that division and sym_poly_monic divide by.
Poly with_gen(const Poly& p, Coeffs c) {
    strip(c);
    return Poly{p.generator, std::move(c), std::nullopt};
}

Coeffs multiply(const Coeffs& a, const Coeffs& b) {
    // Without this guard two empty lists would make the unsigned size 0 + 0 - 1 wrap around.
    if (a.empty() || b.empty()) return {};
    Coeffs r(a.size() + b.size() - 1);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
    strip(r);
    return r;
}

}  // namespace

Poly sym_poly_constant(std::string gen, const mpq_class& c) {
    Poly p{std::move(gen), {}, std::nullopt};
    if (c != 0) p.coeffs.push_back(c);
    return p;
}

Poly sym_poly_from_coeffs(std::string gen, Coeffs coeffs) {
    strip(coeffs);
    return Poly{std::move(gen), std::move(coeffs), std::nullopt};
}

Poly sym_poly_add(const Poly& p, const Coeffs& q) {
    // New entries start at 0, so either operand may be the shorter. Leading terms can cancel, as
    // in [1, 1] + [0, -1] = [1, 0], which with_gen strips to [1].
    Coeffs r(std::max(p.coeffs.size(), q.size()));
    for (size_t i = 0; i < p.coeffs.size(); ++i) r[i] = p.coeffs[i];
    for (size_t i = 0; i < q.size(); ++i) r[i] += q[i];
    return with_gen(p, std::move(r));
}

Poly sym_poly_neg(const Poly& p) {
    Coeffs r;
    r.reserve(p.coeffs.size());
    for (const mpq_class& c : p.coeffs) r.push_back(-c);
    return with_gen(p, std::move(r));
}

Poly sym_poly_mul(const Poly& p, const Coeffs& q) { return with_gen(p, multiply(p.coeffs, q)); }

Poly sym_poly_pow(const Poly& p, uint32_t n) {
    // Exact arithmetic: squaring gives the same coefficients as n multiplications.
    Coeffs result{mpq_class(1)}, base = p.coeffs;
    // The bits of n pick which squares enter the result: n = 5 (binary 101) multiplies in p, skips
    // p**2 and multiplies in p**4.
    for (; n != 0; n >>= 1) {
        if (n & 1) result = multiply(result, base);
        // The square after the last bit would go unused, and it would be the largest product of
        // all.
        if (n > 1) base = multiply(base, base);
    }
    return with_gen(p, std::move(result));
}

std::pair<Poly, Poly> sym_poly_divmod(const Poly& p, const Coeffs& d) {
    size_t n = p.coeffs.size(), a = d.size();
    // Every caller divides by a polynomial it knows to be non-zero; a zero divisor
    // is answered like a longer one rather than read past its end.
    if (n < a || a == 0) return {Poly{p.generator, {}, std::nullopt}, p};
    Coeffs r = p.coeffs, q(n - a + 1);
    // The list d must come without trailing zeros, since its last entry is the divisor of every
    // step.
    const mpq_class& lc = d.back();
    // Each step cancels r[k + a - 1], so the remainder ends up shorter than d. For [-1, 0, 1] by
    // [-1, 1], q[1] = 1 leaves [-1, 1, 0], then q[0] = 1 leaves zeros: quotient [1, 1], remainder
    // empty.
    for (size_t k = n - a + 1; k-- > 0;) {
        mpq_class c = r[k + a - 1] / lc;
        for (size_t j = 0; j < a; ++j) r[k + j] -= c * d[j];
        q[k] = std::move(c);
    }
    return {with_gen(p, std::move(q)), with_gen(p, std::move(r))};
}

Poly sym_poly_monic(const Poly& p) {
    if (p.coeffs.empty()) return p;
    mpq_class inv = 1 / p.coeffs.back();
    Coeffs r;
    r.reserve(p.coeffs.size());
    for (const mpq_class& c : p.coeffs) r.push_back(c * inv);
    return with_gen(p, std::move(r));
}

Poly sym_poly_derivative(const Poly& p) {
    Coeffs r;
    for (size_t i = 1; i < p.coeffs.size(); ++i) r.push_back(p.coeffs[i] * static_cast<unsigned long>(i));
    return with_gen(p, std::move(r));
}

Poly sym_poly_integrate(const Poly& p) {
    // For the zero polynomial this lone 0 is stripped again, so its integral is also the empty
    // list.
    Coeffs r{mpq_class(0)};
    for (size_t i = 0; i < p.coeffs.size(); ++i) r.push_back(p.coeffs[i] / static_cast<unsigned long>(i + 1));
    return with_gen(p, std::move(r));
}

mpq_class poly_eval_rational(const Coeffs& p, const mpq_class& x) {
    mpq_class acc = 0;
    // For [-1, 0, 1] at 3 the accumulator runs 1, 3, 8.
    for (size_t i = p.size(); i-- > 0;) acc = acc * x + p[i];
    return acc;
}

}  // namespace wy
