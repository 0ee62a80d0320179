// sinh, cosh and tanh after fdlibm, on soft_exp and soft_expm1: expm1 keeps
// the small arguments accurate, and near the overflow threshold exp(|x|/2) is
// squared so the result overflows only when it must.
#include <cmath>

#include "py/math/pymath.hpp"
#include "py/math/soft_internal.hpp"

namespace wy {

namespace {

constexpr double kOverflowThreshold = 710.4758600739439;  // largest x with cosh(x) finite
// High words of |x| at the breakpoints.
constexpr uint32_t kTwentyTwo = 0x40360000;
constexpr uint32_t kLogMaxDouble = 0x40862E42;  // 709.78...

uint32_t abs_high_word(double x) {
    return static_cast<uint32_t>(soft_detail::as_u64(x) >> 32) & 0x7fffffff;
}

}  // namespace

double soft_sinh(double x) {
    uint32_t ix = abs_high_word(x);
    if (ix >= 0x7ff00000) return x + x;
    double h = std::signbit(x) ? -0.5 : 0.5;
    double ax = std::fabs(x);
    if (ix < kTwentyTwo) {
        if (ix < 0x3e300000) return x;  // |x| < 2^-28
        double t = soft_expm1(ax);
        if (ix < 0x3ff00000) return h * (2.0 * t - t * t / (t + 1.0));
        return h * (t + t / (t + 1.0));
    }
    if (ix < kLogMaxDouble) return h * soft_exp(ax);
    if (ax <= kOverflowThreshold) {
        double w = soft_exp(0.5 * ax);
        double t = h * w;
        return t * w;
    }
    return x * 1e307;  // overflows to the signed infinity
}

double soft_cosh(double x) {
    uint32_t ix = abs_high_word(x);
    if (ix >= 0x7ff00000) return x * x;
    double ax = std::fabs(x);
    if (ix < 0x3fd62e43) {  // |x| < ln2/2
        double t = soft_expm1(ax);
        double w = 1.0 + t;
        if (ix < 0x3c800000) return w;  // |x| < 2^-55
        return 1.0 + (t * t) / (w + w);
    }
    if (ix < kTwentyTwo) {
        double t = soft_exp(ax);
        return 0.5 * t + 0.5 / t;
    }
    if (ix < kLogMaxDouble) return 0.5 * soft_exp(ax);
    if (ax <= kOverflowThreshold) {
        double w = soft_exp(0.5 * ax);
        double t = 0.5 * w;
        return t * w;
    }
    return INFINITY;
}

double soft_tanh(double x) {
    uint32_t ix = abs_high_word(x);
    bool negative = std::signbit(x);
    if (ix >= 0x7ff00000) {
        if (std::isnan(x)) return x;
        return negative ? -1.0 : 1.0;
    }
    double z;
    if (ix < kTwentyTwo) {
        if (ix < 0x3c800000) return x * (1.0 + x);  // |x| < 2^-55
        double ax = std::fabs(x);
        if (ix >= 0x3ff00000) {  // |x| >= 1
            double t = soft_expm1(2.0 * ax);
            z = 1.0 - 2.0 / (t + 2.0);
        } else {
            double t = soft_expm1(-2.0 * ax);
            z = -t / (t + 2.0);
        }
    } else {
        z = 1.0;  // tanh is 1 to within half an ulp
    }
    return negative ? -z : z;
}

}  // namespace wy
