// exp(x) by a 128-entry table: x = k·ln2/128 + r with |r| <= ln2/256, so
// exp(x) = 2^(k/128)·exp(r); 2^(k/128) comes from the table as scale·(1 + tail)
// and exp(r) - 1 from a degree-5 polynomial. The reduction and the polynomial
// use the software fused multiply-add. Error just above half an ulp.
#include <cmath>

#include "py/math/pymath.hpp"
#include "py/math/soft_internal.hpp"
#include "py/math/soft_tables.hpp"

namespace wy {
namespace soft_detail {
namespace {

constexpr int N = kExpTableSize;
constexpr double kInvLn2N = 0x1.71547652b82fep0 * N;
constexpr double kNegLn2HiN = -0x1.62e42fefa0000p-8;
constexpr double kNegLn2LoN = -0x1.cf79abc9e3b3ap-47;
constexpr double kShift = 0x1.8p52;  // adding it rounds to an integer in the low bits
constexpr double C2 = 0x1.ffffffffffdbdp-2;
constexpr double C3 = 0x1.555555555543cp-3;
constexpr double C4 = 0x1.55555cf172b91p-5;
constexpr double C5 = 0x1.1111167a4d017p-7;

// scale·(1 + tmp) where the exponent of scale (bits sbits, exponent field
// possibly overflowed) is near either end of the range; ki's sign says which.
double near_range_end(double tmp, uint64_t sbits, uint64_t ki) {
    if ((ki & 0x80000000) == 0) {
        // k > 0: the exponent may have overflowed by up to 460; scale down by 2^1009.
        sbits -= uint64_t{1009} << 52;
        double scale = as_f64(sbits);
        return 0x1p1009 * soft_fma(scale, tmp, scale);
    }
    // k < 0: scale up by 2^1022, and in the subnormal range round the value to
    // its final precision before scaling back, so that it is rounded only once.
    sbits += uint64_t{1022} << 52;
    double scale = as_f64(sbits);
    double y = soft_fma(scale, tmp, scale);
    if (std::fabs(y) < 1.0) {
        double one = y < 0.0 ? -1.0 : 1.0;
        double lo = soft_fma(scale, tmp, scale - y);
        double hi = one + y;
        lo = one - hi + y + lo;
        y = (hi + lo) - one;
        if (y == 0) y = as_f64(sbits & 0x8000000000000000);  // the sign of zero
    }
    return 0x1p-1022 * y;
}

// 2^(k/128)·(1 + exp(r) - 1) with the table; the shared tail of exp and pow.
double exp_reduced(double x, double xtail, uint64_t sign_bias, bool near_end) {
    double z = kInvLn2N * x;
    double kd = z + kShift;
    uint64_t ki = as_u64(kd);
    kd -= kShift;
    double r = soft_fma(kd, kNegLn2LoN, soft_fma(kd, kNegLn2HiN, x));
    r += xtail;
    uint64_t idx = 2 * (ki % N);
    uint64_t top = (ki + sign_bias) << (52 - kExpTableBits);
    double tail = as_f64(kExpTable[idx]);
    uint64_t sbits = kExpTable[idx + 1] + top;  // a valid scale when -1023·N < k < 1024·N
    double r2 = r * r;
    double tmp = soft_fma(r2 * r2, soft_fma(r, C5, C4), soft_fma(r2, soft_fma(r, C3, C2), tail + r));
    if (near_end) return near_range_end(tmp, sbits, ki);
    double scale = as_f64(sbits);
    return soft_fma(scale, tmp, scale);
}

}  // namespace

double soft_exp_tail(double x, double xtail, uint64_t sign_bias) {
    uint32_t abstop = top12(x) & 0x7ff;
    bool near_end = false;
    if (abstop - top12(0x1p-54) >= top12(512.0) - top12(0x1p-54)) {
        if (abstop - top12(0x1p-54) >= 0x80000000) {  // tiny x
            double one = 1.0 + x;
            return sign_bias ? -one : one;
        }
        if (abstop >= top12(1024.0)) {  // inf and NaN were handled by pow
            double big = (as_u64(x) >> 63) ? 0.0 : INFINITY;
            return sign_bias ? -big : big;
        }
        near_end = true;
    }
    return exp_reduced(x, xtail, sign_bias, near_end);
}

}  // namespace soft_detail

double soft_exp(double x) {
    using namespace soft_detail;
    uint32_t abstop = top12(x) & 0x7ff;
    bool near_end = false;
    if (abstop - top12(0x1p-54) >= top12(512.0) - top12(0x1p-54)) {
        if (abstop - top12(0x1p-54) >= 0x80000000) return 1.0 + x;  // |x| < 2^-54
        if (abstop >= top12(1024.0)) {
            if (as_u64(x) == as_u64(-INFINITY)) return 0.0;
            if (abstop >= top12(INFINITY)) return 1.0 + x;  // +inf, NaN
            return (as_u64(x) >> 63) ? 0.0 : INFINITY;
        }
        near_end = true;  // 512 <= |x| < 1024
    }
    return exp_reduced(x, 0.0, 0, near_end);
}

}  // namespace wy
