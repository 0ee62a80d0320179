// The real branches of Lambert W: a series near the branch point -1/e, Halley's
// iteration elsewhere.
#include <cmath>

#include "expr/rel_expr.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

// W about the branch point in p = ±sqrt(2(1 + e·x)).
double branch_series(double p) {
    return -1 + p - p * p / 3 + 0.1527777777777778 * p * p * p - 0.07962962962962963 * p * p * p * p;
}

}  // namespace

PyResult<double> expr_lambert_w(double x, bool lower) {
    if (std::isnan(x)) return value_error("LambertW of NaN");
    // 1 + e·x with e split into a double and its remainder, so x near -1/e keeps its digits.
    double t = (2.718281828459045 * x + 1) + 1.4456468917292502e-16 * x;
    if (t < 0) {
        if (t >= -1.7763568394002505e-15) return -1.0;  // within 2^-49 of the branch point
        return value_error("LambertW below -1/e has no real value");
    }
    if (lower && x >= 0) return value_error("the lower branch of LambertW is real only for -1/e <= x < 0");
    if (x == 0) return 0.0;
    if (std::isinf(x)) return INFINITY;

    double p = std::sqrt(2 * t);
    double ps = lower ? -p : p;
    if (p < 0.001) return branch_series(ps);

    double w;
    if (p < 0.5) {
        w = branch_series(ps);
    } else if (!lower) {
        if (x < 3) {
            w = soft_log(1 + x);
        } else {
            double l1 = soft_log(x), l2 = soft_log(l1);
            w = l1 - l2 + l2 / l1;
        }
    } else {
        double l1 = soft_log(-x), l2 = soft_log(-l1);
        w = l1 - l2 + l2 / l1;
    }

    for (int step = 0; step < 64; ++step) {
        double ew = soft_exp(w);
        double f = w * ew - x;
        double w1 = w + 1;
        double d = ew * w1 - (w + 2) * f / (2 * w1);
        if (d == 0 || !std::isfinite(d)) break;
        double delta = f / d;
        w -= delta;
        if (std::fabs(delta) <= (std::fabs(w) + 1) * 8.881784197001252e-16) return w;
    }
    if (std::isfinite(w) && std::fabs(w * soft_exp(w) - x) <= std::fmax(std::fabs(x), 1e-300) * 1e-13) return w;
    return value_error("LambertW did not converge");
}

}  // namespace wy
