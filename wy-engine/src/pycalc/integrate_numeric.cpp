// Definite integrals of function values as floats: an infinite end goes to
// Gauss-Kronrod in doubles, finite ends to tanh-sinh at 20 digits, first over
// the whole interval and, when that is not yet exact, over 16 pieces with
// higher degrees. Only an error estimate within 1e-12 of the value is accepted.
//
// The tanh-sinh estimate is an absolute error capped at 1, so for a value far
// above 1 the cap alone would pass it: sin(x) over [0, 1e300], sampled at a
// few hundred points, gives -3.1e298 with the estimate 1. The error the levels
// indicate past the cap (their last change) must pass as well, or the integral
// did not converge.
#include <cmath>

#include "py/math/pymath.hpp"
#include "py/ops.hpp"
#include "pycalc/analysis.hpp"
#include "pycalc/arguments.hpp"
#include "pycalc/tanh_sinh.hpp"
#include "pymp/quadrature.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"

namespace wy {

namespace {

constexpr int QUAD_DIGITS = 20;
constexpr int QUAD_PIECES = 16;
constexpr uint64_t SECOND_PASS_DEGREE = 10;

PyError not_converged() { return value_error("the integral did not converge numerically"); }

bool accepted(double error, double value, double tolerance) {
    return error <= std::fmax(std::fabs(value), 1.0) * tolerance;
}

PyValueResult integrate_infinite(const PyValue& f, double a, double b) {
    QuadResult r = TRY(quad_integrate(f, a, b));
    if (r.im != 0 || std::isnan(r.im)) return value_error("the expression is not real there");
    if (!accepted(r.error, r.re, 1e-12)) return not_converged();
    return calc_finite_float("the integral", r.re);
}

// a + k·(b - a)/16 for k = 0 .. 15, then b itself.
PyResult<std::vector<PyValue>> pieces(const PyValue& a, const PyValue& b) {
    const PyValue step = TRY((b - a) / PyValue(QUAD_PIECES));
    std::vector<PyValue> points;
    for (int k = 0; k < QUAD_PIECES; ++k) points.push_back(TRY(PyValue(k) * step + a));
    points.push_back(b);
    return points;
}

}  // namespace

PyValueResult calc_integrate_numeric(const PyValue& f, double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return value_error("not a finite number");
    if (!std::isfinite(a) || !std::isfinite(b)) return integrate_infinite(f, a, b);
    WorkingPrecisionScope scope;
    TRY(mpf_set_precision_by_keyword("workdps", PyValue(QUAD_DIGITS)));
    const PyValue lo = TRY(mpf_new(PyValue(a)));
    const PyValue hi = TRY(mpf_new(PyValue(b)));
    const double p = static_cast<double>(working_precision());
    const uint64_t degree = static_cast<uint64_t>(std::fmax(math_log2_dd(p / 30), 0.0) + 4) + 2;
    TanhSinhSum sum = TRY(calc_tanh_sinh_sum(f, {lo, hi}, degree));
    const double first = TRY(py_to_f64(sum.value));
    if (!accepted(sum.error, first, 1e-15) || !accepted(sum.indicated, first, 1e-12)) {
        const std::vector<PyValue> points = TRY(pieces(lo, hi));
        sum = TRY(calc_tanh_sinh_sum(f, points, SECOND_PASS_DEGREE));
    }
    const double v = TRY(py_to_f64(sum.value));
    if (!accepted(sum.error, v, 1e-12) || !accepted(sum.indicated, v, 1e-12)) return not_converged();
    return calc_finite_float("the integral", v);
}

}  // namespace wy
