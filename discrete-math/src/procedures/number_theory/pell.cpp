// Pell's equation x*x - d*y*y = 1: the fundamental solution is the convergent
// of sqrt(d) just before the end of its first period; when the period is odd
// that convergent solves x*x - d*y*y = -1 instead, and its square is the answer.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/euclid_family.hpp"
#include "procedures/procedures.hpp"

namespace wy::dm {

namespace {

// x*x - d*y*y, with d*y*y as (d*y)*y.
PyValueResult pell_form(const PyValue& x, const PyValue& y, const PyValue& d) {
    PyValue xx = TRY(x * x);
    PyValue dyy = TRY(TRY(d * y) * y);
    return xx - dyy;
}

}  // namespace

PyValueResult pell_equation(const PyValue& d) {
    PyValue v = TRY(require_int(d, "d", 2, 1000));
    PyValue cf = TRY(cf_sqrt(v));  // refuses a perfect square
    PyValue period = TRY(item(cf, "period"));
    PyValue terms = TRY(make_list({TRY(item(cf, "a0"))}) + py_slice(period, std::nullopt, -1, std::nullopt));
    PyValue x_y = TRY(cf_convergent(terms));
    PyValue x = x_y.tuple_items()[0], y = x_y.tuple_items()[1];
    if (py_truthy(TRY(TRY(item(cf, "period_length")) % 2))) {
        PyValue n = TRY(py_int(d));
        PyValue xx = TRY(x * x);
        PyValue next_x = TRY(xx + TRY(n * y) * y);
        PyValue next_y = TRY(TRY(PyValue(2) * x) * y);
        x = next_x;
        y = next_y;
    }
    return make_dict({{"x", x}, {"y", y}});
}

// Solves the equation with y >= 1, and is the first convergent of sqrt(d) that
// does, found by a walk of the check's own through the expansion.
PyValueResult check_pell_equation(const PyValue& inputs, const PyValue& outputs) {
    PyValue d = TRY(py_int(TRY(item(inputs, "d"))));
    PyValue x = TRY(item(outputs, "x"));
    PyValue y = TRY(item(outputs, "y"));
    if (!is_int_value(x) || !is_int_value(y)) return false;
    if (!TRY(PyValue(1) <= y)) return false;
    if (!(TRY(pell_form(x, y, d)) == 1)) return false;
    PyValue a0 = TRY(py_isqrt(d));
    PyValue m = 0, den = 1, a = a0;
    PyValue p_prev = 1, p = a0, q_prev = 0, q = 1;
    // Ends at the first period (even length) or the second (odd length); the
    // first convergent tested, a0/1, never solves the equation.
    while (true) {
        if (TRY(pell_form(p, q, d)) == 1) return x == p && y == q;
        m = TRY(den * a - m);
        den = TRY(floordiv(d - m * m, den));
        a = TRY(floordiv(a0 + m, den));
        PyValue next_p = TRY(a * p + p_prev);
        p_prev = std::exchange(p, next_p);
        PyValue next_q = TRY(a * q + q_prev);
        q_prev = std::exchange(q, next_q);
    }
}

void finish_pell_equation(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_pell_equation);
}

}  // namespace wy::dm
