#pragma once
// The Taylor series of the kernels, written once over two integer types: Fix256
// (no heap allocation, may overflow) and mpz_class (never overflows). Each
// step rounds the same way on both (products floored by 2^F, divisions by the
// term index truncated), so both roads give the same bits; a none means the
// road failed (overflow, or no convergence within 399 terms) and the kernel
// leaves for the library function.
#include <cstdint>
#include <optional>

#include <gmpxx.h>

#include "pympf/fix256.hpp"

namespace wy::series {

inline constexpr uint64_t kMaxTerms = 399;

inline std::optional<mpz_class> mul_shr(const mpz_class& a, const mpz_class& b, uint64_t f) {
    mpz_class r = a * b;
    mpz_fdiv_q_2exp(r.get_mpz_t(), r.get_mpz_t(), f);
    return r;
}
inline mpz_class div_small(const mpz_class& a, uint64_t d) {
    mpz_class r;
    mpz_tdiv_q_ui(r.get_mpz_t(), a.get_mpz_t(), d);
    return r;
}
inline mpz_class add(const mpz_class& a, const mpz_class& b) { return a + b; }
inline mpz_class neg(const mpz_class& a) { return -a; }
inline bool is_zero(const mpz_class& a) { return a == 0; }

inline std::optional<Fix256> mul_shr(const Fix256& a, const Fix256& b, uint64_t f) { return fix256_mul_shr(a, b, static_cast<unsigned>(f)); }
inline Fix256 div_small(const Fix256& a, uint64_t d) { return fix256_div_small(a, d); }
inline Fix256 add(const Fix256& a, const Fix256& b) { return fix256_add(a, b); }
inline Fix256 neg(const Fix256& a) { return fix256_neg(a); }
inline bool is_zero(const Fix256& a) { return a.is_zero(); }

// e^(1024 r) from r with f fraction bits: the series of e^r, then squared ten times.
template <class Num>
std::optional<Num> exp_squared(const Num& r, const Num& one, uint64_t f) {
    Num t = one, s = one;
    uint64_t i = 1;
    for (; i <= kMaxTerms; ++i) {
        std::optional<Num> m = mul_shr(t, r, f);
        if (!m) return std::nullopt;
        t = div_small(*m, i);
        if (is_zero(t)) break;
        s = add(s, t);
    }
    if (i > kMaxTerms) return std::nullopt;
    for (int j = 0; j < 10; ++j) {
        std::optional<Num> m = mul_shr(s, s, f);
        if (!m) return std::nullopt;
        s = *m;
    }
    return s;
}

// sin r (cosine false) or cos r with f fraction bits.
template <class Num>
std::optional<Num> sin_cos(const Num& r, const Num& one, uint64_t f, bool cosine) {
    std::optional<Num> r2 = mul_shr(r, r, f);
    if (!r2) return std::nullopt;
    Num t = cosine ? one : r;
    Num s = t;
    for (uint64_t k = 1;; ++k) {
        if (k > kMaxTerms) return std::nullopt;
        std::optional<Num> m = mul_shr(t, *r2, f);
        if (!m) return std::nullopt;
        uint64_t d = cosine ? (2 * k - 1) * (2 * k) : (2 * k) * (2 * k + 1);
        t = neg(div_small(*m, d));
        if (is_zero(t)) return s;
        s = add(s, t);
    }
}

// sum(r, one) with one = 2^f, on Fix256 when `small` and r fits 256 bits,
// else on mpz_class; `sum` is a generic callable over either type.
template <class Sum>
std::optional<mpz_class> on_either_road(const mpz_class& r, uint64_t f, bool small, Sum&& sum) {
    mpz_class one = 1;
    one <<= f;
    if (std::optional<Fix256> r256 = small ? fix256_from_int(r) : std::nullopt) {
        std::optional<Fix256> s = sum(*r256, *fix256_from_int(one));
        if (!s) return std::nullopt;
        return fix256_to_int(*s);
    }
    return sum(r, one);
}

}  // namespace wy::series
