#include "pympf/fix256.hpp"

namespace wy {
namespace {

using u128 = unsigned __int128;

// -1, 0, 1 as |a| compares with |b|.
int compare_magnitude(const Fix256& a, const Fix256& b) {
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

Fix256 normalised(Fix256 r) {
    if (r.is_zero()) r.sign = 0;
    return r;
}

// Words in use: the series numbers are mostly far shorter than 256 bits.
int used_words(const Fix256& a) {
    int n = 4;
    while (n > 0 && a.w[n - 1] == 0) --n;
    return n;
}

// (hi·2^64 + lo) / d with hi < d, so the quotient fits 64 bits; the remainder in rem.
uint64_t div_128_by_64(uint64_t hi, uint64_t lo, uint64_t d, uint64_t& rem) {
#if defined(__x86_64__)
    uint64_t q;
    __asm__("divq %[d]" : "=a"(q), "=d"(rem) : [d] "rm"(d), "a"(lo), "d"(hi));  // the hardware division, exact
    return q;
#else
    u128 cur = (static_cast<u128>(hi) << 64) | lo;
    rem = static_cast<uint64_t>(cur % d);
    return static_cast<uint64_t>(cur / d);
#endif
}

}  // namespace

std::optional<Fix256> fix256_from_int(const mpz_class& v) {
    size_t words = mpz_size(v.get_mpz_t());
    if (words > 4) return std::nullopt;
    Fix256 r;
    for (size_t i = 0; i < words; ++i) r.w[i] = mpz_getlimbn(v.get_mpz_t(), static_cast<mp_size_t>(i));
    r.sign = sgn(v) < 0 ? 1 : 0;
    return r;
}

mpz_class fix256_to_int(const Fix256& a) {
    mpz_class r;
    mpz_import(r.get_mpz_t(), 4, -1, sizeof(uint64_t), 0, 0, a.w);
    if (a.sign) r = -r;
    return r;
}

Fix256 fix256_add(const Fix256& a, const Fix256& b) {
    Fix256 r;
    if (a.sign == b.sign) {
        u128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            u128 s = static_cast<u128>(a.w[i]) + b.w[i] + carry;
            r.w[i] = static_cast<uint64_t>(s);
            carry = s >> 64;  // lost past the top word; callers stay far below it
        }
        r.sign = a.sign;
        return normalised(r);
    }
    int c = compare_magnitude(a, b);
    if (c == 0) return r;  // exact cancellation: zero with sign 0
    const Fix256& big = c > 0 ? a : b;
    const Fix256& small = c > 0 ? b : a;
    uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        u128 d = static_cast<u128>(big.w[i]) - small.w[i] - borrow;
        r.w[i] = static_cast<uint64_t>(d);
        borrow = static_cast<uint64_t>(d >> 127);  // 1 when the word wrapped
    }
    r.sign = big.sign;
    return normalised(r);
}

std::optional<Fix256> fix256_mul_shr(const Fix256& a, const Fix256& b, unsigned f) {
    uint64_t p[8] = {};
    int na = used_words(a), nb = used_words(b);
    for (int i = 0; i < na; ++i) {
        u128 carry = 0;
        for (int j = 0; j < nb; ++j) {
            u128 t = static_cast<u128>(a.w[i]) * b.w[j] + p[i + j] + carry;
            p[i + j] = static_cast<uint64_t>(t);
            carry = t >> 64;
        }
        p[i + nb] = static_cast<uint64_t>(carry);
    }
    if (f >= 512) {
        bool any = false;
        for (uint64_t x : p) any |= x != 0;
        Fix256 r;
        if (any && a.sign != b.sign) {  // floor of a tiny negative number
            r.w[0] = 1;
            r.sign = 1;
        }
        return r;
    }
    unsigned ws = f / 64, bs = f % 64;
    // Bits shifted out: the whole words below ws and the low bs bits of word ws.
    bool dropped = false;
    for (unsigned i = 0; i < ws; ++i) dropped |= p[i] != 0;
    if (bs) dropped |= (p[ws] & ((uint64_t{1} << bs) - 1)) != 0;
    uint64_t s[8] = {};
    for (unsigned i = 0; i + ws < 8; ++i) {
        uint64_t lo = p[i + ws] >> bs;
        uint64_t hi = (bs && i + ws + 1 < 8) ? p[i + ws + 1] << (64 - bs) : 0;
        s[i] = lo | hi;
    }
    if (s[4] | s[5] | s[6] | s[7]) return std::nullopt;
    Fix256 r;
    for (int i = 0; i < 4; ++i) r.w[i] = s[i];
    r.sign = a.sign != b.sign ? 1 : 0;
    if (r.sign && dropped) {  // toward minus infinity: one more in magnitude
        Fix256 one;
        one.w[0] = 1;
        one.sign = 1;
        r = fix256_add(r, one);
        if (r.is_zero()) return std::nullopt;  // the magnitude wrapped past 2^256
    }
    return normalised(r);
}

Fix256 fix256_div_small(const Fix256& a, uint64_t d) {
    Fix256 r;
    uint64_t rem = 0;
    for (int i = used_words(a) - 1; i >= 0; --i) r.w[i] = div_128_by_64(rem, a.w[i], d, rem);
    r.sign = a.sign;
    return normalised(r);
}

Fix256 fix256_neg(const Fix256& a) {
    Fix256 r = a;
    r.sign = a.is_zero() ? 0 : static_cast<uint8_t>(1 - a.sign);
    return r;
}

}  // namespace wy
