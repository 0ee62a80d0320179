// Greatest common divisors and square-free decomposition (Yun's algorithm).
#include <cstdint>

#include "sym/poly.hpp"

namespace wy {

namespace {

// Arithmetic modulo a prime below 2**63.
struct PrimeField {
    uint64_t q;
    uint64_t mul(uint64_t a, uint64_t b) const {
        return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b % q);
    }
    uint64_t sub(uint64_t a, uint64_t b) const { return a >= b ? a - b : a + (q - b); }
    uint64_t inverse(uint64_t a) const {  // a**(q - 2), a != 0
        uint64_t r = 1, e = q - 2;
        for (; e > 0; e >>= 1, a = mul(a, a))
            if (e & 1) r = mul(r, a);
        return r;
    }
};

// The degree of gcd(a, b) over the field; a and b ascending, without
// trailing zeros.
size_t gcd_degree(const PrimeField& f, std::vector<uint64_t> a, std::vector<uint64_t> b) {
    while (!b.empty()) {
        const uint64_t lead = f.inverse(b.back());
        while (a.size() >= b.size()) {
            const uint64_t factor = f.mul(a.back(), lead);
            const size_t shift = a.size() - b.size();
            for (size_t i = 0; i < b.size(); ++i) a[i + shift] = f.sub(a[i + shift], f.mul(factor, b[i]));
            while (!a.empty() && a.back() == 0) a.pop_back();
        }
        std::swap(a, b);
    }
    return a.empty() ? 0 : a.size() - 1;
}

// True when p, of degree 1 or more, is seen square-free modulo a prime that
// keeps its degree: a square factor f**2 of p would stay one modulo every
// such prime and divide p' there too, so gcd(p, p') = 1 there proves p
// square-free. False says nothing.
bool square_free_modulo_a_prime(const Poly& p) {
    mpz_class l = 1;
    for (const mpq_class& c : p.coeffs) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), c.get_den_mpz_t());
    std::vector<mpz_class> integer;
    integer.reserve(p.coeffs.size());
    for (const mpq_class& c : p.coeffs) integer.push_back(c.get_num() * (l / c.get_den()));
    mpz_class prime = mpz_class(1) << 62;
    for (int attempt = 0; attempt < 3; ++attempt) {
        mpz_nextprime(prime.get_mpz_t(), prime.get_mpz_t());
        const PrimeField f{prime.get_ui()};
        std::vector<uint64_t> a;
        a.reserve(integer.size());
        for (const mpz_class& c : integer) a.push_back(mpz_fdiv_ui(c.get_mpz_t(), f.q));
        if (a.back() == 0) continue;
        std::vector<uint64_t> da;
        for (size_t i = 1; i < a.size(); ++i) da.push_back(f.mul(a[i], i % f.q));
        while (!da.empty() && da.back() == 0) da.pop_back();
        if (da.empty()) continue;
        if (gcd_degree(f, std::move(a), std::move(da)) == 0) return true;
    }
    return false;
}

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
    // The gcd below is 1 then, and p its own square-free part; over the
    // rationals it costs far more than the test.
    if (square_free_modulo_a_prime(p)) return sym_poly_monic(p);
    Poly g = sym_poly_gcd(p, sym_poly_derivative(p));
    return sym_poly_monic(quotient(p, g));
}

}  // namespace wy
