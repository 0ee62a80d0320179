// pow(x, y) = exp(y·log|x|) with the sign of odd integral y for negative x.
// log|x| is computed as a double-double (hi + lo, about 68 bits) from its own
// 128-entry table, in which 1/c has few bits so z/c - 1 is exact; y·log|x| is
// formed as a double-double with a fused multiply-add and fed to the table
// exponential with its tail. The special cases are IEEE 754's pow.
#include <cmath>

#include "py/math/pymath.hpp"
#include "py/math/soft_internal.hpp"
#include "py/math/soft_tables.hpp"

namespace wy {

using namespace soft_detail;

namespace {

constexpr double kPowLn2Hi = 0x1.62e42fefa3800p-1;
constexpr double kPowLn2Lo = 0x1.ef35793c76730p-45;
constexpr uint64_t kPowOff = 0x3fe6955500000000;  // bits of 0x1.69555p-1
// log1p(r) - r - kPowA[0]·r^2, scaled to match the scaled powers ar, ar2, ar3 below.
constexpr double kPowA[] = {-0x1p-1,
                        0x1.555555555556p-2 * -2,
                        -0x1.0000000000006p-2 * -2,
                        0x1.999999959554ep-3 * 4,
                        -0x1.555555529a47ap-3 * 4,
                        0x1.2495b9b4845e9p-3 * -8,
                        -0x1.0002b8b263fc3p-3 * -8};

// log(x) = hi + *tail, for the bits ix of a positive finite x (a subnormal
// already normalised with a negative exponent field).
double log_double_double(uint64_t ix, double* tail) {
    uint64_t tmp = ix - kPowOff;
    int i = static_cast<int>((tmp >> (52 - kPowLogTableBits)) % kPowLogTableSize);
    int k = static_cast<int>(static_cast<int64_t>(tmp) >> 52);
    uint64_t iz = ix - (tmp & (uint64_t{0xfff} << 52));
    double z = as_f64(iz);
    double kd = static_cast<double>(k);
    double invc = kPowLogTable[i].invc;
    double logc = kPowLogTable[i].logc;
    double logctail = kPowLogTable[i].logctail;

    double r = soft_fma(z, invc, -1.0);  // exact: 1/c has few bits and |z/c - 1| < 1/128
    // k·ln2 + log(c) + r
    double t1 = soft_fma(kd, kPowLn2Hi, logc);
    double t2 = t1 + r;
    double lo1 = soft_fma(kd, kPowLn2Lo, logctail);
    double lo2 = t1 - t2 + r;
    // + kPowA[0]·r^2 in two parts
    double ar = kPowA[0] * r;
    double ar2 = r * ar;
    double ar3 = r * ar2;
    double hi = t2 + ar2;
    double lo3 = soft_fma(ar, r, -ar2);
    double lo4 = t2 - hi + ar2;
    double p = ar3 * soft_fma(ar2, soft_fma(ar2, soft_fma(r, kPowA[6], kPowA[5]), soft_fma(r, kPowA[4], kPowA[3])),
                              soft_fma(r, kPowA[2], kPowA[1]));
    double lo = lo1 + lo2 + lo3 + lo4 + p;
    double y = hi + lo;
    *tail = hi - y + lo;
    return y;
}

// 0 when y is not an integer, 1 when odd, 2 when even; iy the bits of a finite nonzero y.
int integer_class(uint64_t iy) {
    int e = static_cast<int>(iy >> 52 & 0x7ff);
    if (e < 0x3ff) return 0;
    if (e > 0x3ff + 52) return 2;
    if (iy & ((uint64_t{1} << (0x3ff + 52 - e)) - 1)) return 0;
    if (iy & (uint64_t{1} << (0x3ff + 52 - e))) return 1;
    return 2;
}

// The bits of 0, infinity or NaN (either sign).
bool zero_inf_nan(uint64_t i) { return 2 * i - 1 >= 2 * as_u64(INFINITY) - 1; }

}  // namespace

double soft_pow(double x, double y) {
    uint64_t sign_bias = 0;
    uint64_t ix = as_u64(x);
    uint64_t iy = as_u64(y);
    uint32_t topx = top12(x);
    uint32_t topy = top12(y);
    // Beyond |y| > 2^63 the result is 0 or inf, below |y| < 2^-65 it is 1 ± tiny.
    if (topx - 0x001 >= 0x7ff - 0x001 || (topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
        // x is negative, zero, subnormal, inf or NaN, or |y| is outside [2^-65, 2^63).
        if (zero_inf_nan(iy)) {
            if (2 * iy == 0) return 1.0;
            if (ix == as_u64(1.0)) return 1.0;
            if (2 * ix > 2 * as_u64(INFINITY) || 2 * iy > 2 * as_u64(INFINITY)) return x + y;
            if (2 * ix == 2 * as_u64(1.0)) return 1.0;  // (-1)^±inf
            if ((2 * ix < 2 * as_u64(1.0)) == !(iy >> 63)) return 0.0;  // |x|<1 and +inf, |x|>1 and -inf
            return y * y;
        }
        if (zero_inf_nan(ix)) {
            double x2 = x * x;
            if ((ix >> 63) && integer_class(iy) == 1) x2 = -x2;
            return (iy >> 63) ? 1 / x2 : x2;
        }
        // x and y are finite and nonzero here.
        if (ix >> 63) {
            int yint = integer_class(iy);
            if (yint == 0) return NAN;
            if (yint == 1) sign_bias = kExpSignBias;
            ix &= 0x7fffffffffffffff;
            topx &= 0x7ff;
        }
        if ((topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
            // y is even or too small to be odd here, so the sign is positive.
            if (ix == as_u64(1.0)) return 1.0;
            if ((topy & 0x7ff) < 0x3be) return ix > as_u64(1.0) ? 1.0 + y : 1.0 - y;  // x^y ~ 1 + y·log x
            return (ix > as_u64(1.0)) == (topy < 0x800) ? INFINITY : 0.0;
        }
        if (topx == 0) {  // subnormal x: normalise so the exponent field goes negative
            ix = as_u64(x * 0x1p52);
            ix &= 0x7fffffffffffffff;
            ix -= uint64_t{52} << 52;
        }
    }
    double lo;
    double hi = log_double_double(ix, &lo);
    double ehi = y * hi;
    double elo = soft_fma(y, lo, soft_fma(y, hi, -ehi));
    return soft_exp_tail(ehi, elo, sign_bias);
}

}  // namespace wy
