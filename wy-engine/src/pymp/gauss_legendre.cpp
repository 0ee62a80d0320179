// Composite 32-point Gauss-Legendre quadrature with a doubling number of
// panels. The nodes are recomputed on every call by Newton's method on P32.
#include <array>
#include <cmath>
#include <utility>

#include "py/callable.hpp"
#include "pymp/quadrature.hpp"

namespace wy {

namespace {

struct Node {
    double x, w;
};
using Nodes = std::array<Node, GL_POINTS>;

// From near 1 down to near -1.
Nodes legendre_nodes() {
    constexpr double pi = 3.141592653589793;
    Nodes nodes{};
    for (int i = 0; i < GL_POINTS; ++i) {
        double x = std::cos((i + 0.75) * pi / 32.5), derivative = 0;
        for (int step = 0; step < 100; ++step) {
            double p0 = 1, p1 = x;
            for (int k = 2; k <= GL_POINTS; ++k) {
                double p2 = ((2.0 * k - 1) * x * p1 - (k - 1.0) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = GL_POINTS * (x * p1 - p0) / (x * x - 1);
            double delta = p1 / derivative;
            x -= delta;
            if (std::fabs(delta) < 1e-16) break;
        }
        // The weight takes the derivative of the last step, before it moved x.
        nodes[i] = {x, 2 / ((1 - x * x) * derivative * derivative)};
    }
    return nodes;
}

// (value, sum of the magnitudes of the weighted values) over m panels.
PyResult<std::pair<double, double>> panels(const PyValue& f, const Nodes& nodes, uint64_t m, double a, double b) {
    const double width = (b - a) / static_cast<double>(m);
    double sum = 0, correction = 0, magnitudes = 0;
    for (uint64_t e = 0; e < m; ++e) {
        const double l = static_cast<double>(e) * width + a, r = static_cast<double>(e + 1) * width + a;
        const double mid = (l + r) * 0.5, half = (r - l) * 0.5;
        for (const Node& node : nodes) {
            if (!f.is(Kind::Function)) return type_error("object is not callable");
            PyValue y = TRY(py_call(f, {PyValue(node.x * half + mid)}));
            const double term = node.w * half * TRY(py_to_f64(y));
            // Neumaier's compensation, kept only while the running sum is finite.
            const double next = sum + term;
            if (std::isfinite(next))
                correction += std::fabs(sum) >= std::fabs(term) ? (sum - next) + term : (term - next) + sum;
            sum = next;
            magnitudes += std::fabs(term);
        }
    }
    return std::pair{std::isfinite(sum) ? sum + correction : sum, magnitudes};
}

}  // namespace

PyResult<double> calc_gauss_legendre(const PyValue& integrand, uint64_t m, double a, double b) {
    // Panels of an infinite or NaN interval have no width to sum over.
    if (!std::isfinite(a) || !std::isfinite(b)) return value_error("not a finite number");
    const Nodes nodes = legendre_nodes();
    if (m == 0) m = 1;
    auto [previous, previous_magnitudes] = TRY(panels(integrand, nodes, m, a, b));
    for (int k = 2; k <= 7; ++k) {
        auto [value, magnitudes] = TRY(panels(integrand, nodes, m << (k - 1), a, b));
        const double change = std::fabs(value - previous);
        // A NaN earlier sum of magnitudes counts as the smaller one.
        const double scale = std::isnan(previous_magnitudes) ? magnitudes : std::fmax(magnitudes, previous_magnitudes);
        if (change <= std::fmax(std::fabs(value), 1.0) * 1e-15 || change <= scale * 0x1p-49) return value;
        previous = value;
        previous_magnitudes = magnitudes;
    }
    return previous;
}

}  // namespace wy
