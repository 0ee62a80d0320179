/*
 * Tests a claimed period of √d in two separate ways that share no state and only read the caller's
 * terms. One walks the complete quotients exactly and compares each term with its quotient; the
 * other carries the convergent modulo a prime and tests p² - d·q² at the period's end. The second
 * checks no term ranges, so it does not replace the first.
 */
#include "procedures/number_theory/sqrt_period.hpp"

namespace wy::dm {

namespace {

constexpr uint64_t kMersenne61 = (uint64_t{1} << 61) - 1;

// x·y mod 2**61 - 1 for x, y below it: the high bits fold onto the low ones.
uint64_t mul_mod(uint64_t x, uint64_t y) {
    unsigned __int128 t = static_cast<unsigned __int128>(x) * y;
    uint64_t r = (static_cast<uint64_t>(t) & kMersenne61) + static_cast<uint64_t>(t >> 61);
    // The first fold can still reach 2**61: for x = y = 2**61 - 2 it gives 4 + (2**61 - 4), which
    // this second fold turns into 1.
    r = (r & kMersenne61) + (r >> 61);
    return r >= kMersenne61 ? r - kMersenne61 : r;
}

uint64_t add_mod(uint64_t x, uint64_t y) {
    uint64_t r = x + y;
    return r >= kMersenne61 ? r - kMersenne61 : r;
}

}  // namespace

bool sqrt_period_follows(int64_t d, int64_t a0, std::span<const PyValue> period) {
    if (period.empty() || a0 < 1) return false;
    int64_t m = 0, q = 1;
    for (size_t i = 0; i < period.size(); ++i) {
        int64_t a = i == 0 ? a0 : period[i - 1].int_value();
        if (a < 1 || a > 2 * a0) return false;  // no term of √d is larger than 2·a0
        int64_t next_m = a * q - m;
        int64_t rest = d - next_m * next_m;
        if (rest <= 0 || rest % q != 0) return false;
        m = next_m;
        q = rest / q;
        // the term read from this quotient, (m + √d)/q
        int64_t t = period[i].int_value();
        if (t < 1 || t > 2 * a0) return false;
        // For d = 23, a0 = 4, the first step has m = 4, q = 7, and t = 1 passes as 3 <= 4 < 10.
        if (!(t * q - m <= a0 && a0 < (t + 1) * q - m)) return false;
        bool closes = q == 1;
        if (closes != (i + 1 == period.size())) return false;
    }
    return m == a0;
}

bool convergent_identity_holds_mod_prime(int64_t d, int64_t a0, std::span<const PyValue> period) {
    if (period.empty()) return false;
    uint64_t p_prev = 1, p = static_cast<uint64_t>(a0) % kMersenne61, q_prev = 0, q = 1;
    for (size_t i = 0; i + 1 < period.size(); ++i) {
        uint64_t a = static_cast<uint64_t>(period[i].int_value()) % kMersenne61;
        uint64_t p_next = add_mod(mul_mod(a, p), p_prev), q_next = add_mod(mul_mod(a, q), q_prev);
        p_prev = p, p = p_next, q_prev = q, q = q_next;
    }
    uint64_t dd = static_cast<uint64_t>(d) % kMersenne61;
    // Adding the prime's complement subtracts without unsigned wraparound.
    uint64_t lhs = add_mod(mul_mod(p, p), kMersenne61 - mul_mod(dd, mul_mod(q, q)));
    uint64_t rhs = period.size() % 2 == 0 ? 1 : kMersenne61 - 1;
    return lhs % kMersenne61 == rhs;
}

}  // namespace wy::dm
