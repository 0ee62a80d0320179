// Pell's equation x² - d·y² = 1 for a d that is not a square. Its least
// solution with y >= 1 is the convergent of √d just before the end of the first
// period of its continued fraction. When that period is odd, the convergent
// solves x² - d·y² = -1 instead, and its square in Z[√d] is the answer:
// (x + y·√d)² = (x² + d·y²) + 2·x·y·√d.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/convergent.hpp"
#include "procedures/number_theory/number_theory.hpp"

namespace wy::dm {

namespace {

// x² - d·y²
PyValueResult pell_form(const PyValue& x, const PyValue& y, const PyValue& d) {
    PyValue x2 = TRY(x * x);
    return x2 - d * y * y;
}

}  // namespace

PyValueResult pell_equation(const PyValue& d_in) {
    PyValue d = TRY(require_int(d_in, "d", 2, 1000));
    PyValue expansion = TRY(cf_sqrt(d));  // refuses a perfect square
    auto [a0, period, period_length] = TRY(items(expansion, "a0", "period", "period_length"));
    // [a0; a1, ..., a(k-1)]: up to the first period's end, its closing 2·a0 left out
    PyValue terms = TRY(make_list({a0}) + py_slice(period, {}, -1, {}));
    auto [x, y] = TRY(cf_convergent(terms));
    if (TRY(period_length % 2) != 0) {
        PyValue x2 = TRY(x * x);
        PyValue squared_x = TRY(x2 + d * y * y);
        y = TRY(2 * x * y);
        x = squared_x;
    }
    return make_dict({{"x", x}, {"y", y}});
}

// The answer solves the equation with y >= 1, and is the first convergent of √d
// that does, found by a walk of the check's own through the expansion.
PyValueResult check_pell_equation(const PyValue& inputs, const PyValue& outputs) {
    PyValue d = TRY(int_item(inputs, "d"));
    auto [x, y] = TRY(items(outputs, "x", "y"));
    if (!is_int_value(x) || !is_int_value(y)) return false;
    if (!TRY(1 <= y)) return false;
    if (TRY(pell_form(x, y, d)) != 1) return false;
    // m, den and a step through the expansion, p/q through its convergents. The
    // walk ends at the first period (even length) or the second (odd length); the
    // first convergent it tests, a0/1, never solves the equation.
    PyValue a0 = TRY(py_isqrt(d));
    PyValue m = 0, den = 1, a = a0, p_prev = 1, p = a0, q_prev = 0, q = 1;
    while (TRY(pell_form(p, q, d)) != 1) {
        m = TRY(den * a - m);
        den = TRY(floordiv(d - m * m, den));
        a = TRY(floordiv(a0 + m, den));
        p_prev = std::exchange(p, TRY(a * p + p_prev));
        q_prev = std::exchange(q, TRY(a * q + q_prev));
    }
    return x == p && y == q;
}

}  // namespace wy::dm
