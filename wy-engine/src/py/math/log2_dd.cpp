// Base-2 logarithm of a double, computed by the engine itself so that every
// build gives the same bits: the engine's natural logarithm times 1/ln 2 held
// as a double-double, the product's low part recovered with the software fma.
#include <cmath>

#include "py/math/pymath.hpp"

namespace wy {

double math_log2_dd(double x) {
    if (std::isnan(x) || x < 0) return NAN;
    if (x == 0) return -INFINITY;
    if (std::isinf(x)) return INFINITY;
    if (x == 1) return 0.0;
    constexpr double kInvLn2Hi = 0x1.71547652b82fep0;   // 1/ln 2, high part
    constexpr double kInvLn2Lo = 0x1.777d0ffda0d24p-56;  // the rest
    // x = 2^k · m with m in [sqrt(1/2), sqrt(2)): the exponent is exact and only
    // the small logarithm of m carries rounding error.
    int k;
    double m = std::frexp(x, &k);
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2;
        --k;
    }
    double l = soft_log(m);
    double hi = l * kInvLn2Hi;
    double lo = soft_fma(l, kInvLn2Hi, -hi) + l * kInvLn2Lo;
    double kd = k, s = kd + hi;
    double err = std::fabs(kd) >= std::fabs(hi) ? (kd - s) + hi : (hi - s) + kd;  // exact sum error
    return s + (err + lo);
}

}  // namespace wy
