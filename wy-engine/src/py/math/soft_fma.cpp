// The correctly rounded fused multiply-add, in integer arithmetic: the product
// of the two 53-bit significands is exact in 128 bits, the addend is aligned
// beside it with every shifted-out bit kept as a sticky bit, and the exact sum
// is rounded once. No hardware fused instruction and no compiler contraction is
// involved, so the result is the same on every machine.
#include <bit>
#include <cmath>
#include <cstdint>

#include "py/math/pymath.hpp"

namespace wy {
namespace {

using u128 = unsigned __int128;

// A finite nonzero double as m·2^e with m < 2^53.
struct Unpacked {
    uint64_t m;
    int e;
    bool negative;
};

Unpacked unpack(double x) {
    uint64_t b = std::bit_cast<uint64_t>(x);
    int biased = static_cast<int>((b >> 52) & 0x7ff);
    uint64_t frac = b & ((uint64_t{1} << 52) - 1);
    if (biased == 0) return {frac, -1074, (b >> 63) != 0};
    return {frac | (uint64_t{1} << 52), biased - 1075, (b >> 63) != 0};
}

int bit_length(u128 v) {
    uint64_t hi = static_cast<uint64_t>(v >> 64);
    if (hi) return 128 - std::countl_zero(hi);
    return 64 - std::countl_zero(static_cast<uint64_t>(v));
}

// v >> s, with any nonzero bit shifted out or-ed into bit 0.
u128 shift_right_sticky(u128 v, int s) {
    if (s <= 0) return v;
    if (s >= 128) return v != 0 ? 1 : 0;
    u128 lost = v & ((u128{1} << s) - 1);
    return (v >> s) | (lost != 0 ? 1 : 0);
}

// The double nearest to (negative ? -1 : 1)·r·2^e, r > 0 below 2^127.
double round_to_double(u128 r, int e, bool negative) {
    int len = bit_length(r);
    // Keep 53 bits, but never a bit below 2^-1074 (the subnormal floor).
    int shift = std::max(len - 53, -1074 - e);
    uint64_t m;
    if (shift <= 0) {
        m = static_cast<uint64_t>(r) << -shift;  // exact: len <= 53 - (-shift)
    } else if (shift >= 128) {
        m = 0;  // below half of the smallest subnormal
    } else {
        u128 kept = r >> shift;
        u128 rest = r & ((u128{1} << shift) - 1);
        u128 half = u128{1} << (shift - 1);
        if (rest > half || (rest == half && (kept & 1))) kept += 1;
        m = static_cast<uint64_t>(kept);
    }
    int q = e + shift;  // the exponent of m's last bit
    uint64_t sign = negative ? uint64_t{1} << 63 : 0;
    if (m == 0) return std::bit_cast<double>(sign);
    if (m == uint64_t{1} << 53) {  // rounding carried into a new bit
        m >>= 1;
        ++q;
    }
    if (m < uint64_t{1} << 52) return std::bit_cast<double>(sign | m);  // subnormal: q is -1074
    int biased = q + 1075;
    if (biased >= 2047) return std::bit_cast<double>(sign | (uint64_t{0x7ff} << 52));
    return std::bit_cast<double>(sign | (static_cast<uint64_t>(biased) << 52) | (m - (uint64_t{1} << 52)));
}

}  // namespace

double soft_fma(double a, double b, double c) {
    // Non-finite operands: the plain operations give IEEE's answer, except that
    // a finite product must not overflow into a clash with an infinite addend.
    if (!std::isfinite(a) || !std::isfinite(b)) return a * b + c;
    if (!std::isfinite(c)) return c;
    // A zero product is exact, so the plain sum is the fused one (signs of zero
    // included); a zero addend leaves a single rounding of the product.
    if (a == 0 || b == 0) return a * b + c;
    if (c == 0) return a * b;

    Unpacked x = unpack(a), y = unpack(b), z = unpack(c);
    bool product_negative = x.negative != y.negative;
    // Both terms are placed with their top bit at bit 125, leaving room for a
    // carry; the product keeps all its bits (at most 106) and so does the addend.
    u128 p = static_cast<u128>(x.m) * y.m;
    int pe = x.e + y.e;
    int ps = 125 - (bit_length(p) - 1);
    p <<= ps;
    pe -= ps;
    u128 s = z.m;
    int se = z.e;
    int ss = 125 - (bit_length(s) - 1);
    s <<= ss;
    se -= ss;

    // Align the smaller term to the larger; its lost bits become a sticky bit,
    // which sits far below the rounding position whenever any bit is lost.
    int e;
    if (pe >= se) {
        s = shift_right_sticky(s, pe - se);
        e = pe;
    } else {
        p = shift_right_sticky(p, se - pe);
        e = se;
    }

    u128 r;
    bool negative;
    if (product_negative == z.negative) {
        r = p + s;
        negative = product_negative;
    } else if (p >= s) {
        r = p - s;
        negative = product_negative;
    } else {
        r = s - p;
        negative = z.negative;
    }
    if (r == 0) return 0.0;  // exact cancellation is +0 when rounding to nearest
    return round_to_double(r, e, negative);
}

}  // namespace wy
