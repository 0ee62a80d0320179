// Complex arithmetic on pairs of runtime values, and Taylor coefficients of a
// complex polynomial at a point. The operator calls run in a fixed order so that
// the first failure met is always the same one.
#include <cmath>

#include "handwritten/differential_equations/numerics.hpp"
#include "py/math/pymath.hpp"
#include "py/ops.hpp"
#include "pympf/functions.hpp"
#include "pympf/mpf_value.hpp"

namespace wy {

namespace {

PyValueResult mp_function(std::string_view name, const PyValue& x) {
    PyHookResult r = mpf_call_function(name, x);
    if (!r) return unsupported("mp function");
    return std::move(*r);
}

// x·y + z·w, the products in that order.
PyValueResult sum_of_products(const PyValue& x, const PyValue& y, const PyValue& z, const PyValue& w) {
    const PyValue p = TRY(x * y);
    return p + TRY(z * w);
}

}  // namespace

PyResult<ComplexPair> ode_complex_from_real(PyValue v) {
    PyValue im = TRY(mpf_new(PyValue(0)));
    return ComplexPair{std::move(v), std::move(im)};
}

PyResult<ComplexPair> ode_complex_zero() { return ode_complex_from_real(TRY(mpf_new(PyValue(0)))); }

// Each part gets its own statement: a failure never leaves a pair half built.
PyResult<ComplexPair> ode_cadd(const ComplexPair& a, const ComplexPair& b) {
    PyValue re = TRY(a.re + b.re);
    PyValue im = TRY(a.im + b.im);
    return ComplexPair{std::move(re), std::move(im)};
}

PyResult<ComplexPair> ode_csub(const ComplexPair& a, const ComplexPair& b) {
    PyValue re = TRY(a.re - b.re);
    PyValue im = TRY(a.im - b.im);
    return ComplexPair{std::move(re), std::move(im)};
}

// Operands of an overloaded operator are evaluated in no fixed order, so each
// product that could fail gets its own statement.
PyResult<ComplexPair> ode_cmul(const ComplexPair& a, const ComplexPair& b) {
    const PyValue p1 = TRY(a.re * b.re);
    const PyValue p2 = TRY(a.im * b.im);
    PyValue re = TRY(p1 - p2);
    PyValue im = TRY(sum_of_products(a.re, b.im, a.im, b.re));
    return ComplexPair{std::move(re), std::move(im)};
}

PyResult<std::optional<ComplexPair>> ode_cdiv(const ComplexPair& a, const ComplexPair& b) {
    const PyValue d = TRY(sum_of_products(b.re, b.re, b.im, b.im));
    // The divisor is zero only when its parts are; a squared modulus that
    // underflows a double is still an mpf worth dividing by.
    if (TRY(py_to_f64(d)) == 0 && TRY(py_to_f64(b.re)) == 0 && TRY(py_to_f64(b.im)) == 0)
        return std::optional<ComplexPair>{};
    const PyValue u = TRY(sum_of_products(a.re, b.re, a.im, b.im));
    const PyValue p = TRY(a.im * b.re);
    const PyValue v = TRY(p - TRY(a.re * b.im));
    PyValue re = TRY(u / d);
    PyValue im = TRY(v / d);
    return std::optional<ComplexPair>{ComplexPair{std::move(re), std::move(im)}};
}

PyResult<ComplexPair> ode_cexp(const ComplexPair& z) {
    const PyValue e = TRY(mp_function("exp", z.re));
    const PyValue c = TRY(mp_function("cos", z.im));
    PyValue re = TRY(e * c);
    const PyValue s = TRY(mp_function("sin", z.im));
    PyValue im = TRY(e * s);
    return ComplexPair{std::move(re), std::move(im)};
}

PyResult<double> ode_cabs(const ComplexPair& z) {
    const double x = TRY(py_to_f64(z.re));
    const double y = TRY(py_to_f64(z.im));
    return py_complex_abs(x, y);
}

PyResult<std::vector<ComplexPair>> ode_taylor_at(std::span<const ComplexPair> p, const ComplexPair& r, size_t m) {
    std::vector<ComplexPair> cur(p.begin(), p.end());
    std::vector<ComplexPair> out;
    // Each division by (s − r) leaves the value at r as its remainder: the next
    // coefficient of the expansion about r.
    while (out.size() < m && !cur.empty()) {
        std::vector<ComplexPair> next;
        ComplexPair acc = TRY(ode_complex_zero());
        for (const ComplexPair& a : cur) {
            acc = TRY(ode_cadd(TRY(ode_cmul(acc, r)), a));
            next.push_back(acc);
        }
        out.push_back(std::move(next.back()));
        next.pop_back();
        cur = std::move(next);
    }
    while (out.size() < m) out.push_back(TRY(ode_complex_zero()));
    return out;
}

}  // namespace wy
