#include "sym/integer_poly_gcd.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "sym/work_budget.hpp"

namespace wy {

namespace {

// A product modulo a prime (a 128-bit product and its division) costs about
// as much as this many limb operations.
constexpr size_t kResidueProductWork = 8;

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

using Residues = std::vector<uint64_t>;  // ascending, no trailing zero

Residues reduce(const IntCoeffs& a, uint64_t q) {
    Residues r;
    r.reserve(a.size());
    for (const mpz_class& c : a) r.push_back(mpz_fdiv_ui(c.get_mpz_t(), q));
    while (!r.empty() && r.back() == 0) r.pop_back();
    return r;
}

// a becomes its remainder modulo b (b not empty).
void remainder(const PrimeField& f, Residues& a, const Residues& b) {
    const uint64_t lead = f.inverse(b.back());
    while (a.size() >= b.size()) {
        const uint64_t factor = f.mul(a.back(), lead);
        const size_t shift = a.size() - b.size();
        for (size_t i = 0; i < b.size(); ++i) a[i + shift] = f.sub(a[i + shift], f.mul(factor, b[i]));
        while (!a.empty() && a.back() == 0) a.pop_back();
    }
}

// The monic gcd over the field; a and b not both empty.
Residues monic_gcd(const PrimeField& f, Residues a, Residues b) {
    while (!b.empty()) {
        remainder(f, a, b);
        std::swap(a, b);
    }
    const uint64_t inv = f.inverse(a.back());
    for (uint64_t& c : a) c = f.mul(c, inv);
    return a;
}

size_t limbs(const mpz_class& z) { return std::max<size_t>(1, mpz_size(z.get_mpz_t())); }

size_t total_limbs(const IntCoeffs& a) {
    size_t n = 0;
    for (const mpz_class& c : a) n += limbs(c);
    return n;
}

size_t most_limbs(const IntCoeffs& a) {
    size_t n = 1;
    for (const mpz_class& c : a) n = std::max(n, limbs(c));
    return n;
}

// The coefficients divided by their gcd, the leading one made positive.
IntCoeffs primitive(IntCoeffs c) {
    mpz_class g = 0;
    for (const mpz_class& k : c) mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), k.get_mpz_t());
    if (c.back() < 0) g = -g;
    for (mpz_class& k : c) mpz_divexact(k.get_mpz_t(), k.get_mpz_t(), g.get_mpz_t());
    return c;
}

class GcdSearch {
public:
    explicit GcdSearch(size_t* budget) : budget_(budget) {}

    std::optional<IntPolyGcd> run(const IntCoeffs& a, const IntCoeffs& b) {
        const mpz_class lead_gcd = gcd(a.back(), b.back());
        const size_t n = a.size() - 1, m = b.size() - 1;
        // Euclid's remainders modulo a prime: at most (n + m + 2)(min + 1) products.
        const size_t image_work = total_limbs(a) + total_limbs(b) + kResidueProductWork * (n + m + 2) * (std::min(n, m) + 1);
        size_t degree = std::min(n, m) + 1;  // of the images joined so far; none yet
        IntCoeffs joined;
        mpz_class modulus, prime = mpz_class(1) << 62;
        for (;;) {
            mpz_nextprime(prime.get_mpz_t(), prime.get_mpz_t());
            const PrimeField f{prime.get_ui()};
            if (!charge(image_work)) return std::nullopt;
            if (mpz_fdiv_ui(a.back().get_mpz_t(), f.q) == 0 || mpz_fdiv_ui(b.back().get_mpz_t(), f.q) == 0) continue;
            Residues g = monic_gcd(f, reduce(a, f.q), reduce(b, f.q));
            // The gcd over the rationals has at most the degree of every image
            // taken where neither leading coefficient vanishes.
            if (g.size() == 1) return IntPolyGcd{{mpz_class(1)}, a, b};
            if (g.size() - 1 > degree) continue;  // the prime divides a resultant: a degree too many
            const uint64_t scale = mpz_fdiv_ui(lead_gcd.get_mpz_t(), f.q);
            for (uint64_t& c : g) c = f.mul(c, scale);
            if (g.size() - 1 < degree) {  // the images so far had that degree too many
                degree = g.size() - 1;
                joined.assign(g.size(), 0);
                for (size_t i = 0; i < g.size(); ++i) joined[i] = symmetric(g[i], f.q);
                modulus = f.q;
                continue;
            }
            if (!charge((degree + 1) * (4 * limbs(modulus) + 2))) return std::nullopt;
            if (join(f, g, joined, modulus)) continue;  // still changing
            // The images agree with the polynomial joined so far: a candidate.
            IntCoeffs candidate = primitive(joined);
            std::optional<IntCoeffs> cofactor_a = quotient(a, candidate);
            if (!cofactor_a && spent_) return std::nullopt;
            if (!cofactor_a) continue;
            std::optional<IntCoeffs> cofactor_b = quotient(b, candidate);
            if (!cofactor_b && spent_) return std::nullopt;
            if (!cofactor_b) continue;
            return IntPolyGcd{std::move(candidate), std::move(*cofactor_a), std::move(*cofactor_b)};
        }
    }

private:
    bool charge(size_t n) {
        if (charge_work(budget_, n)) return true;
        spent_ = true;
        return false;
    }

    static mpz_class symmetric(uint64_t r, uint64_t q) {
        if (r > q / 2) return -mpz_class(q - r);
        return mpz_class(r);
    }

    // Extends `joined` (modulo `modulus`, in the symmetric range) by the image
    // g modulo f.q; false when no coefficient changed.
    static bool join(const PrimeField& f, const Residues& g, IntCoeffs& joined, mpz_class& modulus) {
        const uint64_t inv = f.inverse(mpz_fdiv_ui(modulus.get_mpz_t(), f.q));
        mpz_class product = modulus * f.q, half = product / 2;
        bool changed = false;
        for (size_t i = 0; i < g.size(); ++i) {
            mpz_class& h = joined[i];
            const uint64_t t = f.mul(f.sub(g[i], mpz_fdiv_ui(h.get_mpz_t(), f.q)), inv);
            if (t == 0) continue;
            changed = true;
            mpz_addmul_ui(h.get_mpz_t(), modulus.get_mpz_t(), t);
            if (h > half) h -= product;
        }
        modulus = std::move(product);
        return changed;
    }

    // a / c when c divides a exactly; none when it does not, or when the
    // budget runs out (then spent_ is set).
    std::optional<IntCoeffs> quotient(const IntCoeffs& a, const IntCoeffs& c) {
        if (a.size() < c.size()) return std::nullopt;
        const size_t d = c.size();
        const size_t c_limbs = most_limbs(c);
        IntCoeffs r = a, q(a.size() - d + 1);
        for (size_t k = q.size(); k-- > 0;) {
            const mpz_class& top = r[k + d - 1];
            if (!charge(d * (product_work(limbs(top), c_limbs) + limbs(top) + c_limbs))) return std::nullopt;
            if (!mpz_divisible_p(top.get_mpz_t(), c.back().get_mpz_t())) return std::nullopt;
            mpz_divexact(q[k].get_mpz_t(), top.get_mpz_t(), c.back().get_mpz_t());
            if (q[k] == 0) continue;
            for (size_t j = 0; j < d; ++j) mpz_submul(r[k + j].get_mpz_t(), q[k].get_mpz_t(), c[j].get_mpz_t());
        }
        for (size_t i = 0; i + 1 < d; ++i)
            if (r[i] != 0) return std::nullopt;
        return q;
    }

    size_t* budget_;
    bool spent_ = false;
};

}  // namespace

std::optional<IntPolyGcd> sym_int_poly_gcd(const IntCoeffs& a, const IntCoeffs& b, size_t* budget) {
    return GcdSearch(budget).run(a, b);
}

}  // namespace wy
