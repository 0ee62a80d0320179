#include "procedures/shared/rho_in_words.hpp"

#include <numeric>

namespace wy::dm {

namespace {

using u128 = unsigned __int128;

// Residues modulo an odd n < 2**62 kept as x·2**64 mod n, so a product needs
// no division: the low word of the product is cancelled by a multiple of n.
struct Montgomery {
    uint64_t n, neg_inverse;  // n·neg_inverse ≡ -1 (mod 2**64)

    explicit Montgomery(uint64_t modulus) : n(modulus), neg_inverse(0) {
        uint64_t inv = modulus;  // Newton's iteration: correct to 5, 10, 20, 40, 80 bits
        for (int i = 0; i < 5; ++i) inv *= 2 - modulus * inv;
        neg_inverse = 0 - inv;
    }
    uint64_t from(uint64_t x) const { return static_cast<uint64_t>((static_cast<u128>(x) << 64) % n); }
    uint64_t mul(uint64_t a, uint64_t b) const {
        u128 t = static_cast<u128>(a) * b;
        uint64_t m = static_cast<uint64_t>(t) * neg_inverse;
        uint64_t u = static_cast<uint64_t>((t + static_cast<u128>(m) * n) >> 64);
        return u >= n ? u - n : u;
    }
    uint64_t add(uint64_t a, uint64_t b) const {
        uint64_t s = a + b;
        return s >= n ? s - n : s;
    }
    // |x - y| up to the factor 2**64, which shares nothing with the odd n
    uint64_t distance(uint64_t a, uint64_t b) const { return a >= b ? a - b : b - a; }
};

constexpr uint64_t kBatch = 64;
constexpr uint64_t kStepsPerRound = 7;  // three of x*x + c, and x - y

}  // namespace

RhoSplit rho_in_words(uint64_t n) {
    const Montgomery mo(n);
    uint64_t steps = 0;
    for (uint64_t c = 1;; ++c) {
        if (c > 1) ++steps;  // c + 1
        const uint64_t cm = mo.from(c);
        auto f = [&](uint64_t v) { return mo.add(mo.mul(v, v), cm); };
        uint64_t x = mo.from(2), y = x;
        uint64_t rounds = 0, d = 1;
        while (d == 1) {
            // A batch of rounds whose distances are multiplied together: the gcd
            // of the product is 1 exactly when every round's gcd is.
            const uint64_t x0 = x, y0 = y;
            uint64_t product = mo.from(1);
            for (uint64_t k = 0; k < kBatch; ++k) {
                x = f(x);
                y = f(f(y));
                product = mo.mul(product, mo.distance(x, y));
            }
            if (std::gcd(product, n) == 1) {
                rounds += kBatch;
                continue;
            }
            // Some round of the batch met a factor: replay it one gcd at a time
            // to stop where the round-by-round walk stops.
            x = x0, y = y0;
            do {
                x = f(x);
                y = f(f(y));
                ++rounds;
                d = std::gcd(mo.distance(x, y), n);
            } while (d == 1);
        }
        steps += kStepsPerRound * rounds;
        if (d != n) return {d, steps};
    }
}

}  // namespace wy::dm
