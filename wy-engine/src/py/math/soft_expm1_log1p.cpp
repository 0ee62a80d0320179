// expm1 and log1p after fdlibm (Sun's freely distributable math library): both
// keep full relative accuracy near 0, where exp(x) - 1 and log(1 + x) would
// cancel. expm1 reduces x by multiples of ln2 and corrects a rational
// approximation; log1p reduces 1 + x to [sqrt(2)/2, sqrt(2)) and carries the
// rounding error of 1 + x as a correction term. Polynomials use the software
// fused multiply-add.
#include <cmath>

#include "py/math/pymath.hpp"
#include "py/math/soft_internal.hpp"

namespace wy {

using namespace soft_detail;

namespace {

constexpr double kLn2Hi = 6.93147180369123816490e-01;  // 0x1.62e42fee00000p-1
constexpr double kLn2Lo = 1.90821492927058770002e-10;  // 0x1.a39ef35793c76p-33

uint32_t high_word(double x) { return static_cast<uint32_t>(as_u64(x) >> 32); }
double with_high_word(double x, uint32_t hi) {
    return as_f64((static_cast<uint64_t>(hi) << 32) | (as_u64(x) & 0xffffffff));
}

}  // namespace

double soft_expm1(double x) {
    constexpr double kOverflowThreshold = 7.09782712893383973096e+02;
    constexpr double kInvLn2 = 1.44269504088896338700e+00;
    constexpr double Q1 = -0x1.11111111110f4p-5, Q2 = 0x1.a01a019fe5585p-10, Q3 = -0x1.4ce199eaadbb7p-14,
                     Q4 = 0x1.0cfca86e65239p-18, Q5 = -0x1.afdb76e09c32dp-23;
    uint32_t hx = high_word(x);
    bool negative = (hx & 0x80000000) != 0;
    hx &= 0x7fffffff;

    if (hx >= 0x4043687A) {  // |x| >= 56·ln2
        if (hx >= 0x40862E42) {  // |x| >= 709.78...
            if (hx >= 0x7ff00000) {
                if (std::isnan(x)) return x + x;
                return negative ? -1.0 : x;  // exp(±inf) - 1
            }
            if (x > kOverflowThreshold) return INFINITY;
        }
        if (negative) return -1.0;  // x < -56·ln2: exp(x) is below half an ulp of 1
    }

    double hi, lo, c = 0.0;
    int k;
    if (hx > 0x3fd62e42) {  // |x| > 0.5·ln2
        if (hx < 0x3FF0A2B2) {  // and |x| < 1.5·ln2
            if (!negative) {
                hi = x - kLn2Hi;
                lo = kLn2Lo;
                k = 1;
            } else {
                hi = x + kLn2Hi;
                lo = -kLn2Lo;
                k = -1;
            }
        } else {
            k = static_cast<int>(kInvLn2 * x + (negative ? -0.5 : 0.5));
            double t = k;
            hi = x - t * kLn2Hi;  // exact: kLn2Hi has trailing zeros
            lo = t * kLn2Lo;
        }
        x = hi - lo;
        c = (hi - x) - lo;
    } else if (hx < 0x3c900000) {  // |x| < 2^-54
        return x;
    } else {
        k = 0;
    }

    // x is now in [-0.5·ln2, 0.5·ln2]
    double hfx = 0.5 * x;
    double hxs = x * hfx;
    double r1 = soft_fma(hxs, soft_fma(hxs, soft_fma(hxs, soft_fma(hxs, soft_fma(hxs, Q5, Q4), Q3), Q2), Q1), 1.0);
    double t = 3.0 - r1 * hfx;
    double e = hxs * ((r1 - t) / (6.0 - x * t));
    if (k == 0) return x - (x * e - hxs);
    double twopk = as_f64(static_cast<uint64_t>(0x3ff + k) << 52);  // 2^k, k <= 1024 below
    e = (x * (e - c) - c);
    e -= hxs;
    if (k == -1) return 0.5 * (x - e) - 0.5;
    if (k == 1) {
        if (x < -0.25) return -2.0 * (e - (x + 0.5));
        return 1.0 + 2.0 * (x - e);
    }
    if (k <= -2 || k > 56) {  // exp(x) - 1 is exp(x) to within the rounding
        double y = 1.0 - (e - x);
        if (k == 1024)
            y = y * 2.0 * 0x1p1023;
        else
            y = y * twopk;
        return y - 1.0;
    }
    double y;
    if (k < 20) {
        double t1 = as_f64(static_cast<uint64_t>(0x3ff00000 - (0x200000 >> k)) << 32);  // 1 - 2^-k
        y = t1 - (e - x);
        y = y * twopk;
    } else {
        double t2 = as_f64(static_cast<uint64_t>((0x3ff - k) << 20) << 32);  // 2^-k
        y = x - (e + t2);
        y += 1.0;
        y = y * twopk;
    }
    return y;
}

double soft_log1p(double x) {
    constexpr double Lp1 = 0x1.5555555555593p-1, Lp2 = 0x1.999999997fa04p-2, Lp3 = 0x1.2492494229359p-2,
                     Lp4 = 0x1.c71c51d8e78afp-3, Lp5 = 0x1.7466496cb03dep-3, Lp6 = 0x1.39a09d078c69fp-3,
                     Lp7 = 0x1.2f112df3e5244p-3;
    int32_t hx = static_cast<int32_t>(high_word(x));
    int32_t ax = hx & 0x7fffffff;

    int k = 1;
    double f = 0.0, c = 0.0;
    int32_t hu = 0;
    if (hx < 0x3FDA827A) {  // 1 + x < sqrt(2)+
        if (ax >= 0x3ff00000) {  // x <= -1
            if (x == -1.0) return -INFINITY;
            return NAN;
        }
        if (ax < 0x3e200000) {  // |x| < 2^-29
            if (ax < 0x3c900000) return x;  // |x| < 2^-54
            return x - x * x * 0.5;
        }
        if (hx > 0 || hx <= static_cast<int32_t>(0xbfd2bec4)) {  // sqrt(2)/2- <= 1 + x < sqrt(2)+
            k = 0;
            f = x;
            hu = 1;
        }
    }
    if (hx >= 0x7ff00000) return x + x;
    if (k != 0) {
        double u;
        if (hx < 0x43400000) {
            u = 1.0 + x;
            hu = static_cast<int32_t>(high_word(u));
            k = (hu >> 20) - 1023;
            c = (k > 0) ? 1.0 - (u - x) : x - (u - 1.0);  // the rounding error of 1 + x
            c /= u;
        } else {
            u = x;
            hu = static_cast<int32_t>(high_word(u));
            k = (hu >> 20) - 1023;
            c = 0;
        }
        hu &= 0x000fffff;
        if (hu < 0x6a09e) {  // u ~< sqrt(2)
            u = with_high_word(u, static_cast<uint32_t>(hu | 0x3ff00000));
        } else {
            k += 1;
            u = with_high_word(u, static_cast<uint32_t>(hu | 0x3fe00000));  // u/2
            hu = (0x00100000 - hu) >> 2;
        }
        f = u - 1.0;
    }
    double hfsq = 0.5 * f * f;
    if (hu == 0) {  // |f| < 2^-20
        if (f == 0.0) {
            if (k == 0) return 0.0;
            c += k * kLn2Lo;
            return k * kLn2Hi + c;
        }
        double R = hfsq * (1.0 - 0.66666666666666666 * f);
        if (k == 0) return f - R;
        return k * kLn2Hi - ((R - (k * kLn2Lo + c)) - f);
    }
    double s = f / (2.0 + f);
    double z = s * s;
    double R = z * soft_fma(z, soft_fma(z, soft_fma(z, soft_fma(z, soft_fma(z, soft_fma(z, Lp7, Lp6), Lp5), Lp4), Lp3),
                                        Lp2),
                            Lp1);
    if (k == 0) return f - (hfsq - s * (hfsq + R));
    return k * kLn2Hi - ((hfsq - (s * (hfsq + R) + (k * kLn2Lo + c))) - f);
}

}  // namespace wy
