// |re + im·j| in the way of a careful hypot: both parts are scaled by a power
// of two so the larger lies in [1, 2), their squares and sums are carried
// with their rounding errors (exact products by the fused multiply-add), and
// the square root gets one differential correction. Correct to within an ulp,
// and free of spurious overflow (1e308, 1e308) or underflow (1e-310, 1e-310).
#include <algorithm>
#include <cmath>

#include "py/math/pymath.hpp"

namespace wy {
namespace {

// The modulus of finite x, y with r = max(|x|, |y|) > 0 and ilogb(r) = e > -1024.
double scaled_modulus(double re, double im, int e) {
    double s = e > 1022 ? std::ldexp(1.0, 969 - e) * 0x1p-969 : std::ldexp(1.0, -e);
    double x = std::fabs(re) * s;  // exact: a power of two
    double y = std::fabs(im) * s;
    double x2 = x * x;
    double ex = soft_fma(x, x, -x2);
    double a = x2 + 1;
    double y2 = y * y;
    double ey = soft_fma(y, y, -y2);
    double hi = a + y2;
    double lo = (a - hi) + y2 + (1 - a) + x2;  // the rounding errors of the two additions
    double e2 = ey + ex + 0;
    double h = std::sqrt(e2 + lo + hi - 1);
    double hh = -h * h;
    double eh = soft_fma(-h, h, -hh);
    return ((hi + hh - 1 + (hi - (hi + hh)) + hh + lo + eh + e2) / (h + h) + h) / s;
}

}  // namespace

double py_complex_abs(double re, double im) {
    if (std::isinf(re) || std::isinf(im)) return INFINITY;
    if (std::isnan(re) || std::isnan(im)) return NAN;
    double r = std::max(std::fabs(re), std::fabs(im));
    if (r == 0) return 0.0;
    int e = std::ilogb(r);
    if (e <= -1024) return scaled_modulus(re * 0x1p1022, im * 0x1p1022, std::ilogb(r * 0x1p1022)) * 0x1p-1022;
    return scaled_modulus(re, im, e);
}

}  // namespace wy
