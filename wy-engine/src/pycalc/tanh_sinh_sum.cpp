// Tanh-sinh sums over consecutive pairs of points: degree by degree, each
// level reusing the one below, until the estimate from the last three levels
// is below an eighth of the working precision's epsilon.
#include <cmath>
#include <limits>

#include "py/callable.hpp"
#include "py/math/pymath.hpp"
#include "py/ops.hpp"
#include "pycalc/tanh_sinh.hpp"
#include "pymp/fsum.hpp"
#include "pympf/const_cache.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"

namespace wy {

namespace {

// The sum of w·y over the terms, the products and their sum formed far above
// the working precision so that no cancellation between them loses bits.
PyValueResult weighted_sum(const std::vector<PyValue>& weights, const std::vector<PyValue>& values, uint64_t p) {
    PyValue sum;
    {
        WorkingPrecisionScope wide;
        TRY(mpf_set_precision_by_keyword("workprec", PyValue(4 * p + 600)));
        std::vector<PyValue> products;
        products.reserve(weights.size());
        for (size_t i = 0; i < weights.size(); ++i) products.push_back(TRY(weights[i] * values[i]));
        PyHookResult exact = mpf_fsum(products);
        if (!exact) return unsupported("mp fsum");
        sum = TRY(std::move(*exact));
    }
    // Back at the caller's precision: adding an mpf zero rounds to it.
    const PyValue zero = TRY(mpf_new(PyValue(0)));
    return sum + zero;
}

double distance(const std::vector<PyValue>& r, size_t i, size_t j) {
    PyValueResult d = r[i] - r[j];
    return d.ok() ? std::fabs(py_to_f64(d.value()).value_or(NAN)) : NAN;
}

double power_of_ten(double exponent) {
    double digits = std::isnan(exponent) ? 0.0 : std::trunc(exponent);
    digits = std::fmin(std::fmax(digits, -2147483648.0), 2147483647.0);
    return soft_pow(10.0, digits);
}

// 10^n from the last three level results: the digits gained by the last
// degree, extrapolated; at least 10^-p, at most 1. The estimate is an
// absolute error, and its cap of 1 says nothing of how much larger the error
// may be: past the cap, where squaring a change of more than 1 extrapolates
// nothing, `indicated` is the last level's change itself (e**x over [0, 100]
// changes by far less than its value, sin x over [0, 1e300] by as much).
struct LevelError {
    double estimate;
    double indicated;
};

LevelError estimate_error(const std::vector<PyValue>& r, double d3) {
    const size_t n = r.size();
    if (n == 2) {
        const double d = distance(r, 1, 0);
        return {d, d};
    }
    const double t1 = distance(r, n - 1, n - 2);
    if (t1 == 0 && distance(r, n - 2, n - 3) == 0) return {0.0, 0.0};
    const double d1 = soft_log10(t1), d2 = soft_log10(distance(r, n - 1, n - 3));
    // fmax ignores a NaN operand, as the estimate wants.
    const double uncapped = std::fmax(std::fmax(d1 * d1 / d2, 2 * d1), d3);
    const double estimate = power_of_ten(std::fmin(uncapped, 0.0));
    return {estimate, uncapped > 0 ? std::fmax(1.0, t1) : estimate};
}

}  // namespace

PyValueResult calc_eval_integrand(const PyValue& f, const PyValue& x) {
    if (!f.is(Kind::Function)) return type_error("object is not callable");
    PyValue y = TRY(py_call(f, {x}));
    if (y.is(Kind::Complex)) return value_error("the expression is not real there");
    return y;
}

PyResult<TanhSinhSum> calc_tanh_sinh_sum(const PyValue& f, const std::vector<PyValue>& points, uint64_t m) {
    const uint64_t p = working_precision();
    const double eps8 = std::ldexp(1.0, 1 - static_cast<int>(p)) * 0.125, d3 = -static_cast<double>(p);
    WorkingPrecisionScope scope(p + 20);
    const PyValue two = TRY(mpf_new(PyValue(2)));
    scope.set(p + 40);
    std::optional<PyValue> pi = mpf_pi_value();
    if (!pi) return unsupported("mp pi");
    const PyValue two_wide = TRY(mpf_new(PyValue(2)));
    const PyValue half_pi = TRY(*pi / two_wide);
    scope.set(p + 20);
    PyValue total = TRY(mpf_new(PyValue(0)));
    double error = 0, indicated = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const PyValue &a = points[i], &b = points[i + 1];
        const PyValue gap = TRY(a - b);
        if (TRY(py_to_f64(gap)) == 0) continue;
        const PyValue c = TRY((b - a) / two);
        const PyValue d = TRY((b + a) / two);
        std::vector<PyValue> results;
        LevelError e{0, 0};
        for (uint64_t k = 1; k <= m; ++k) {
            const TanhSinhNodes nodes = TRY(calc_tanh_sinh_nodes(k, p));
            std::vector<PyValue> weights, values;
            if (k == 1) {
                weights.push_back(TRY(c * half_pi));
                values.push_back(TRY(calc_eval_integrand(f, d)));
            }
            for (const TanhSinhNode& node : *nodes) {
                const PyValue cx = TRY(c * node.x);
                const PyValue cw = TRY(c * node.w);
                const PyValue right = TRY(d + cx);
                const PyValue left = TRY(d - cx);
                weights.push_back(cw);
                values.push_back(TRY(calc_eval_integrand(f, right)));
                weights.push_back(cw);
                values.push_back(TRY(calc_eval_integrand(f, left)));
            }
            PyValue s = TRY(weighted_sum(weights, values, p));
            const PyValue h = TRY(mpf_new(PyValue(std::ldexp(1.0, -static_cast<int>(k)))));
            if (!results.empty()) s = TRY(results.back() / (h * two) + s);
            results.push_back(TRY(h * s));
            if (k >= 2) {
                e = estimate_error(results, d3);
                if (e.estimate <= eps8) break;
            }
        }
        total = TRY(total + results.back());
        error += e.estimate;
        indicated += e.indicated;
    }
    return TanhSinhSum{total, error, indicated};
}

}  // namespace wy
