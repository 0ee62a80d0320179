// Γ and log|Γ| by the Lanczos approximation (N = 13, g = 6.0246800407767296),
// with the rounding error of a + g - 1/2 carried as a correction, a table for
// the small integers and the reflection formula for negative arguments. exp,
// log and pow are the engine's own; sin and cos those of the math library.
#include "py/math/gamma.hpp"

#include <cmath>

#include "py/math/pymath.hpp"

namespace wy {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLogPi = 1.1447298858494002;
constexpr double kLanczosG = 6.024680040776729583740234375;
constexpr double kLanczosGMinusHalf = 5.524680040776729583740234375;

// num(x)/den(x); index = power of x.
constexpr int kLanczosN = 13;
constexpr double kLanczosNum[kLanczosN] = {
    23531376880.41076,  42919803642.6491,   35711959237.35567,  17921034426.03721, 6039542586.352028,
    1439720407.3117216, 248874557.86205417, 31426415.585400194, 2876370.6289353725, 186056.26539522348,
    8071.672002365816,  210.82427775157936, 2.5066282746310002,
};
// den(x) = x(x+1)(x+2)...(x+11)
constexpr double kLanczosDen[kLanczosN] = {
    0.0,        39916800.0, 120543840.0, 150917976.0, 105258076.0, 45995730.0, 13339535.0,
    2637558.0,  357423.0,   32670.0,     1925.0,      66.0,        1.0,
};

// Γ(n) = (n-1)! for n = 1 ... 23, all exact as doubles.
constexpr int kGammaIntegralMax = 23;
constexpr double kGammaIntegral[kGammaIntegralMax] = {
    1.0, 1.0, 2.0, 6.0, 24.0, 120.0, 720.0, 5040.0, 40320.0, 362880.0, 3628800.0, 39916800.0,
    479001600.0, 6227020800.0, 87178291200.0, 1307674368000.0, 20922789888000.0, 355687428096000.0,
    6402373705728000.0, 121645100408832000.0, 2432902008176640000.0, 51090942171709440000.0,
    1124000727777607680000.0,
};

PyError domain_error() { return value_error("math domain error"); }

// The Lanczos sum at x >= 0: Horner in x below 5, in 1/x (both divided by
// x^12) from 5 on, where the powers of x would lose the small terms.
double lanczos_sum(double x) {
    double num = 0.0, den = 0.0;
    if (x < 5.0) {
        for (int i = kLanczosN - 1; i >= 0; --i) {
            num = num * x + kLanczosNum[i];
            den = den * x + kLanczosDen[i];
        }
    } else {
        for (int i = 0; i < kLanczosN; ++i) {
            num = num / x + kLanczosNum[i];
            den = den / x + kLanczosDen[i];
        }
    }
    return num / den;
}

}  // namespace

double pymath_sinpi(double x) {
    double y = std::fmod(std::fabs(x), 2.0);
    int n = static_cast<int>(std::round(2.0 * y));
    double r;
    switch (n) {
        case 0: r = std::sin(kPi * y); break;
        case 1: r = std::cos(kPi * (y - 0.5)); break;
        case 2: r = std::sin(kPi * (1.0 - y)); break;
        case 3: r = -std::cos(kPi * (y - 1.5)); break;
        default: r = std::sin(kPi * (y - 2.0)); break;  // n == 4
    }
    return std::copysign(1.0, x) * r;
}

PyResult<double> pymath_gamma(double x) {
    if (!std::isfinite(x)) {
        if (std::isnan(x) || x > 0) return x;
        return domain_error();
    }
    if (x == 0) return domain_error();
    if (x == std::floor(x)) {
        if (x < 0) return domain_error();
        if (x <= kGammaIntegralMax) return kGammaIntegral[static_cast<int>(x) - 1];
    }
    double a = std::fabs(x);
    if (a < 1e-20) {
        double r = 1.0 / x;
        if (std::isinf(r)) return overflow_error();
        return r;
    }
    if (a > 200.0) {
        if (x < 0.0) return 0.0 / pymath_sinpi(x);  // a zero with the sign of Γ
        return overflow_error();
    }
    double y = a + kLanczosGMinusHalf;
    // z: the rounding error of y, scaled into a relative correction.
    double z = a > kLanczosGMinusHalf ? (y - a) - kLanczosGMinusHalf : (y - kLanczosGMinusHalf) - a;
    z = z * kLanczosG / y;
    double r;
    if (x < 0.0) {
        r = -kPi / pymath_sinpi(a) / a * soft_exp(y) / lanczos_sum(a);
        r -= z * r;
        if (a < 140.0) {
            r /= soft_pow(y, a - 0.5);
        } else {  // y^(a-1/2) alone would overflow; its square root twice does not
            double s = soft_pow(y, a / 2.0 - 0.25);
            r /= s;
            r /= s;
        }
    } else {
        r = lanczos_sum(a) / soft_exp(y);
        r += z * r;
        if (a < 140.0) {
            r *= soft_pow(y, a - 0.5);
        } else {
            double s = soft_pow(y, a / 2.0 - 0.25);
            r *= s;
            r *= s;
        }
    }
    if (std::isinf(r)) return overflow_error();
    return r;
}

PyResult<double> pymath_lgamma(double x) {
    if (std::isnan(x)) return x;
    if (std::isinf(x)) return INFINITY;
    if (x == std::floor(x) && x <= 2.0) {
        if (x <= 0.0) return domain_error();
        return 0.0;  // Γ(1) = Γ(2) = 1
    }
    double a = std::fabs(x);
    if (a < 1e-20) return -soft_log(a);
    double r = soft_log(lanczos_sum(a)) - kLanczosG;
    r += (a - 0.5) * (soft_log(a + kLanczosG - 0.5) - 1);
    if (x < 0.0) r = kLogPi - soft_log(std::fabs(pymath_sinpi(a))) - soft_log(a) - r;
    if (std::isinf(r)) return overflow_error();
    return r;
}

}  // namespace wy
