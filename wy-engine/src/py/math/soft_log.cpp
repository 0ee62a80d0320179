// log(x) by a 128-entry table: x = 2^k·z with z in [0x1.6p-1, 0x1.6p0), and
// log(x) = k·ln2 + log(c) + log1p(z/c - 1) for the c of z's subinterval; the
// table's log c is a multiple of 2^-43, so k·ln2hi + log c is exact. Near 1,
// where log(x) is small and that sum would cancel, a degree-12 polynomial in
// x - 1 is used instead. Also log10, in fdlibm's way, on top of log.
#include <cmath>

#include "py/math/pymath.hpp"
#include "py/math/soft_internal.hpp"
#include "py/math/soft_tables.hpp"

namespace wy {

using namespace soft_detail;

namespace {

constexpr double kLogLn2Hi = 0x1.62e42fefa3800p-1;
constexpr double kLogLn2Lo = 0x1.ef35793c76730p-45;
// log1p(r) - r for |r| < 1/256: r^2..r^6.
constexpr double A[] = {-0x1.0000000000001p-1, 0x1.555555551305bp-2, -0x1.fffffffeb459p-3, 0x1.999b324f10111p-3,
                        -0x1.55575e506c89fp-3};
// log(1 + r) - r for -2^-4 < r < 0x1.09p-4: r^2..r^12.
constexpr double B[] = {-0x1p-1,
                        0x1.5555555555577p-2,
                        -0x1.ffffffffffdcbp-3,
                        0x1.999999995dd0cp-3,
                        -0x1.55555556745a7p-3,
                        0x1.24924a344de3p-3,
                        -0x1.fffffa4423d65p-4,
                        0x1.c7184282ad6cap-4,
                        -0x1.999eb43b068ffp-4,
                        0x1.78182f7afd085p-4,
                        -0x1.5521375d145cdp-4};

constexpr uint64_t kOff = 0x3fe6000000000000;  // bits of 0x1.6p-1
constexpr uint64_t kNearOneLo = 0x3fee000000000000;  // bits of 1 - 2^-4
constexpr uint64_t kNearOneHi = 0x3ff1090000000000;  // bits of 1 + 0x1.09p-4

double log_near_one(double x) {
    double r = x - 1.0;
    double r2 = r * r;
    double r3 = r * r2;
    double p3 = soft_fma(r3, B[10], soft_fma(r2, B[9], soft_fma(r, B[8], B[7])));
    double p2 = soft_fma(r3, p3, soft_fma(r2, B[6], soft_fma(r, B[5], B[4])));
    double p1 = soft_fma(r3, p2, soft_fma(r2, B[3], soft_fma(r, B[2], B[1])));
    double y = r3 * p1;
    // r + B[0]·r^2 in two parts: r^2 split exactly (r = rhi + rlo, rhi with 26 bits).
    double w = r * 0x1p27;
    double rhi = r + w - w;
    double rlo = r - rhi;
    w = rhi * rhi * B[0];  // exact: B[0] is -0.5
    double hi = r + w;
    double lo = r - hi + w;
    lo = soft_fma(B[0] * rlo, rhi + r, lo);
    y += lo;
    y += hi;
    return y;
}

}  // namespace

double soft_log(double x) {
    uint64_t ix = as_u64(x);
    if (ix - kNearOneLo < kNearOneHi - kNearOneLo) {
        if (ix == as_u64(1.0)) return 0.0;
        return log_near_one(x);
    }
    uint32_t top = static_cast<uint32_t>(ix >> 48);
    if (top - 0x0010 >= 0x7ff0 - 0x0010) {  // subnormal, zero, negative, inf or NaN
        if (ix * 2 == 0) return -INFINITY;
        if (ix == as_u64(INFINITY)) return x;
        if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0) return NAN;
        ix = as_u64(x * 0x1p52);  // subnormal: normalise
        ix -= uint64_t{52} << 52;
    }
    uint64_t tmp = ix - kOff;
    int i = static_cast<int>((tmp >> (52 - kLogTableBits)) % kLogTableSize);
    int k = static_cast<int>(static_cast<int64_t>(tmp) >> 52);
    uint64_t iz = ix - (tmp & (uint64_t{0xfff} << 52));
    double invc = kLogTable[i].invc;
    double logc = kLogTable[i].logc;
    double z = as_f64(iz);
    double r = soft_fma(z, invc, -1.0);  // z/c - 1, |r| < 1/256
    double kd = static_cast<double>(k);
    // hi + lo = r + log(c) + k·ln2
    double w = soft_fma(kd, kLogLn2Hi, logc);
    double hi = w + r;
    double lo = soft_fma(kd, kLogLn2Lo, w - hi + r);
    double r2 = r * r;
    double p = soft_fma(r2, soft_fma(r, A[4], A[3]), soft_fma(r, A[2], A[1]));
    double y = soft_fma(r * r2, p, soft_fma(r2, A[0], lo)) + hi;
    return y;
}

double soft_log10(double x) {
    constexpr double kTwo54 = 0x1p54;
    constexpr double kInvLn10 = 4.34294481903251816668e-01;
    constexpr double kLog10Of2Hi = 3.01029995663611771306e-01;
    constexpr double kLog10Of2Lo = 3.69423907715893078616e-13;
    uint64_t ix = as_u64(x);
    int32_t hx = static_cast<int32_t>(ix >> 32);
    int k = 0;
    if (hx < 0x00100000) {  // below 2^-1022, or negative
        if ((ix << 1) == 0) return -INFINITY;
        if (hx < 0) return NAN;
        k -= 54;
        x *= kTwo54;
        ix = as_u64(x);
        hx = static_cast<int32_t>(ix >> 32);
    }
    if (hx >= 0x7ff00000) return x + x;
    k += (hx >> 20) - 1023;
    int i = k < 0 ? 1 : 0;  // below 1 the significand is taken in [0.5, 1)
    hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
    double y = static_cast<double>(k + i);
    double m = as_f64((static_cast<uint64_t>(static_cast<uint32_t>(hx)) << 32) | (ix & 0xffffffff));
    double z = soft_fma(y, kLog10Of2Lo, kInvLn10 * soft_log(m));
    return soft_fma(y, kLog10Of2Hi, z);
}

}  // namespace wy
