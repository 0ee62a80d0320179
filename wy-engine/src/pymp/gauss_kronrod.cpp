// Adaptive Gauss-Kronrod 7/15 quadrature in doubles, with infinite ends mapped
// onto [0, 1]. The segment chosen for splitting and the order of the sums are
// fixed, since both reach the last bits of the result.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "py/callable.hpp"
#include "py/math/pymath.hpp"
#include "pymp/quadrature.hpp"

namespace wy {

namespace {

// QUADPACK's 15-point Kronrod rule: nodes from nearest 1 inwards, the centre
// last; the embedded 7-point Gauss rule uses every second node and the centre.
constexpr double kNodes[7] = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851, 0.864864423359769072789712788640926,
    0.741531185599394439863864773280788, 0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245,
};
constexpr double kKronrodWeights[7] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204, 0.104790010322250183839876322541518,
    0.140653259715525918745189590510238, 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649,
};
constexpr double kKronrodCentre = 0.209482141084727828012999174891714;
// The Gauss weights of the nodes x_2, x_4, x_6 (indices 1, 3, 5) and of the centre.
constexpr double kGaussWeights[3] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                     0.381830050505118944950369775488975};
constexpr double kGaussCentre = 0.417959183673469387755102040816327;

using Integrand = std::function<PyResult<QuadComplex>(double)>;

struct Segment {
    double a, b;
    QuadResult r;
};

PyResult<QuadResult> kronrod15(const Integrand& f, double a, double b) {
    const double c = (a + b) * 0.5, h = (b - a) * 0.5;
    QuadComplex fc = TRY(f(c));
    double k_re = kKronrodCentre * fc.re, k_im = kKronrodCentre * fc.im;
    double g_re = kGaussCentre * fc.re, g_im = kGaussCentre * fc.im;
    for (int i = 0; i < 7; ++i) {
        QuadComplex lo = TRY(f(c - h * kNodes[i]));
        QuadComplex hi = TRY(f(c + h * kNodes[i]));
        double s_re = lo.re + hi.re, s_im = lo.im + hi.im;
        k_re += kKronrodWeights[i] * s_re;
        k_im += kKronrodWeights[i] * s_im;
        if (i % 2 == 1) {
            g_re += kGaussWeights[i / 2] * s_re;
            g_im += kGaussWeights[i / 2] * s_im;
        }
    }
    return QuadResult{h * k_re, h * k_im, std::fabs(h * (k_re - g_re)) + std::fabs(h * (k_im - g_im))};
}

// |re + im·j| like hypot; with a part 0 or not finite, the larger part alone.
double modulus(double re, double im) {
    if (re == 0 || im == 0 || !std::isfinite(re) || !std::isfinite(im)) return std::fmax(std::fabs(re), std::fabs(im));
    return py_complex_abs(re, im);
}

// The IEEE total order key of a double: ordering keys orders the doubles.
int64_t total_order_key(double x) {
    int64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits < 0 ? bits ^ INT64_MAX : bits;
}

QuadResult sums(const std::vector<Segment>& segments) {
    QuadResult total;
    for (const Segment& s : segments) {
        total.re += s.r.re;
        total.im += s.r.im;
    }
    for (const Segment& s : segments) total.error += s.r.error;
    return total;
}

PyResult<QuadResult> adaptive(const Integrand& f, double a, double b) {
    std::vector<Segment> segments;
    segments.push_back({a, b, TRY(kronrod15(f, a, b))});
    for (int splits = 0;;) {
        QuadResult total = sums(segments);
        if (total.error <= std::fmax(QUAD_RELATIVE_TOLERANCE * modulus(total.re, total.im), QUAD_ABSOLUTE_FLOOR))
            return total;
        size_t worst = 0;
        for (size_t i = 1; i < segments.size(); ++i)
            if (total_order_key(segments[i].r.error) >= total_order_key(segments[worst].r.error)) worst = i;
        Segment taken = segments[worst];
        segments[worst] = segments.back();
        segments.pop_back();
        const double mid = (taken.a + taken.b) * 0.5;
        if (!(taken.a < mid && mid < taken.b)) {
            // Too small to split: its estimate is what there is.
            segments.push_back({taken.a, taken.b, TRY(kronrod15(f, taken.a, taken.b))});
            return sums(segments);
        }
        segments.push_back({taken.a, mid, TRY(kronrod15(f, taken.a, mid))});
        segments.push_back({mid, taken.b, TRY(kronrod15(f, mid, taken.b))});
        if (++splits == QUAD_MAX_SPLITS) return sums(segments);
    }
}

// y/t², the substitution's factor. A zero imaginary part stays zero: near
// t = 0 the factor t² underflows, and 0/0 would make a real integrand look complex.
QuadComplex scaled_by_jacobian(QuadComplex y, double t) {
    const double t2 = t * t;
    return {y.re / t2, y.im == 0 ? 0.0 : y.im / t2};
}

// f over [a, inf) as a function of t in (0, 1]; the rule never asks for t = 0.
Integrand upper_tail(const PyValue& integrand, double a) {
    return [&integrand, a](double t) -> PyResult<QuadComplex> {
        return scaled_by_jacobian(TRY(quad_eval_callable(integrand, a + (1 - t) / t)), t);
    };
}

Integrand lower_tail(const PyValue& integrand, double b) {
    return [&integrand, b](double t) -> PyResult<QuadComplex> {
        return scaled_by_jacobian(TRY(quad_eval_callable(integrand, b - (1 - t) / t)), t);
    };
}

}  // namespace

PyResult<QuadComplex> quad_eval_callable(const PyValue& integrand, double x) {
    if (!integrand.is(Kind::Function)) return type_error("object is not callable");
    PyValue y = TRY(py_call(integrand, {PyValue(x)}));
    if (y.is(Kind::Complex)) return QuadComplex{y.real(), y.imag()};
    return QuadComplex{TRY(py_to_f64(y)), 0};
}

PyResult<QuadResult> quad_integrate(const PyValue& integrand, double a, double b) {
    if (a == b) return QuadResult{};
    if (a > b) {
        QuadResult r = TRY(quad_integrate(integrand, b, a));
        return QuadResult{-r.re, -r.im, r.error};
    }
    if (std::isfinite(a) && std::isfinite(b))
        return adaptive([&integrand](double x) { return quad_eval_callable(integrand, x); }, a, b);
    if (std::isfinite(a)) return adaptive(upper_tail(integrand, a), 0, 1);
    if (std::isfinite(b)) return adaptive(lower_tail(integrand, b), 0, 1);
    QuadResult lower = TRY(adaptive(lower_tail(integrand, 0), 0, 1));
    QuadResult upper = TRY(adaptive(upper_tail(integrand, 0), 0, 1));
    return QuadResult{lower.re + upper.re, lower.im + upper.im, lower.error + upper.error};
}

}  // namespace wy
