// The complex elementary functions of relation expressions. exp, log, pow and
// the hyperbolic functions are the engine's software ones; sin, cos, asin, acos
// and atan2 come from the platform library.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "expr/rel_expr.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

int exponent_field(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return static_cast<int>((bits >> 52) & 0x7ff);
}

bool is_whole(double c) { return c == std::trunc(c); }

// w = 1 - z², and from it the logarithm of i·z + sqrt(w): asin(z) = -i·log(i·z + sqrt(1 - z²)).
Complex casin_general(Complex z) {
    double s = z.re * z.re - z.im * z.im;
    double t = 2 * z.re * z.im;
    Complex w = (z.im == 0 || t == 0) ? Complex{1 - s, 0} : Complex{1 - s, -t};
    Complex r = expr_cpow(w, {0.5, 0});
    Complex l = expr_clog({r.re - z.im, r.im + z.re});
    return {l.im, -l.re};
}

}  // namespace

double expr_hypot(double x, double y) {
    double a = std::fabs(x), b = std::fabs(y);
    if (a > b || std::isnan(a)) std::swap(a, b);
    if (std::isinf(a) || std::isnan(a)) return a;
    if (a == 0 || std::isinf(b) || std::isnan(b)) return b;
    if (exponent_field(b) - exponent_field(a) > 64) return a + b;

    double factor = 1;
    if (exponent_field(b) > 0x5fd) {  // b >= 2^511
        a *= 0x1p-700;
        b *= 0x1p-700;
        factor = 0x1p700;
    } else if (exponent_field(a) < 0x23d) {  // a < 2^-450
        a *= 0x1p700;
        b *= 0x1p700;
        factor = 0x1p-700;
    }
    // Each square as an exact sum of two doubles (Dekker splitting).
    auto square = [](double v, double& hi, double& lo) {
        double c = v * 134217729.0;
        double h = (v - c) + c;
        double l = v - h;
        hi = v * v;
        lo = l * l + (2 * h * l + (h * h - hi));
    };
    double ha, la, hb, lb;
    square(a, ha, la);
    square(b, hb, lb);
    return factor * std::sqrt(hb + ((lb + la) + ha));
}

Complex expr_clog(Complex z) {
    if (z.re > 0 && z.im == 0) return {soft_log(z.re), 0};
    return {soft_log(expr_hypot(z.re, z.im)), std::atan2(z.im, z.re)};
}

Complex expr_cexp(Complex z) {
    double m = soft_exp(z.re);
    if (z.im == 0) return {m, 0};
    return {m * std::cos(z.im), m * std::sin(z.im)};
}

Complex expr_cpow(Complex base, Complex exponent) {
    double a = base.re, b = base.im, c = exponent.re, d = exponent.im;
    if (b == 0 && d == 0) {
        if (a > 0 || is_whole(c)) return {soft_pow(a, c), 0};
        if (a == 0) return {c > 0 ? 0.0 : INFINITY, 0};
        // a negative base (or NaN) with a fractional exponent: the complex power below
    } else if (b == 0 && a == 0 && d != 0) {
        return {c > 0 ? 0.0 : NAN, 0};
    }
    Complex l = expr_clog(base);
    if (d == 0 && l.im == 0) return {soft_exp(c * l.re), 0};
    Complex w{c * l.re - d * l.im, l.re * d + c * l.im};
    double m = soft_exp(w.re);
    if (w.im == 0) return {m, 0};
    return {m * std::cos(w.im), m * std::sin(w.im)};
}

Complex expr_csin(Complex z) {
    if (z.im == 0) return {std::sin(z.re), 0};
    return {std::sin(z.re) * soft_cosh(z.im), std::cos(z.re) * soft_sinh(z.im)};
}

Complex expr_ccos(Complex z) {
    if (z.im == 0) return {std::cos(z.re), 0};
    return {std::cos(z.re) * soft_cosh(z.im), -std::sin(z.re) * soft_sinh(z.im)};
}

Complex expr_casin(Complex z) {
    if (z.im == 0 && std::fabs(z.re) <= 1) return {std::asin(z.re), 0};
    return casin_general(z);
}

Complex expr_cacos(Complex z) {
    if (z.im == 0 && std::fabs(z.re) <= 1) return {std::acos(z.re), 0};
    Complex s = casin_general(z);
    return {1.5707963267948966 - s.re, -s.im};
}

}  // namespace wy
