// a·x + b·y = c in integers: solvable exactly when g = gcd(a, b) divides c; then
// the solution with the smallest non-negative x, and the steps (b/g, -a/g)
// between consecutive solutions.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm {

PyValueResult linear_diophantine(const PyValue& a_in, const PyValue& b_in, const PyValue& c_in) {
    PyValue a = TRY(require_int(a_in, "a", None(), INPUT_LIMIT()));
    PyValue b = TRY(require_int(b_in, "b", None(), INPUT_LIMIT()));
    PyValue c = TRY(require_int(c_in, "c", None(), INPUT_LIMIT()));
    if (a == 0 || b == 0) return value_error("a and b must both be non-zero");
    PyValue abs_a = TRY(py_abs(a));
    PyValue abs_b = TRY(py_abs(b));
    auto [g, x, y] = TRY(egcd(abs_a, abs_b));
    PyValue step = TRY(floordiv(abs_b, g));
    PyValue x0 = None(), y0 = None();
    bool solvable = TRY(c % g) == 0;
    if (solvable) {
        // a·(x·s) = |a|·x, so x·s·(c/g) solves the equation; reduced modulo |b|/g
        // it is the smallest non-negative x.
        PyValue s = TRY(0 < a) ? 1 : -1;
        x0 = TRY(x * s * floordiv(c, g) % step);
        y0 = TRY(floordiv(c - a * x0, b));
    }
    PyValue x_step = TRY(floordiv(b, g));
    PyValue y_step = TRY(-floordiv(a, g));
    return make_dict({{"solvable", solvable}, {"x0", x0}, {"y0", y0}, {"x_step", x_step}, {"y_step", y_step}});
}

// Recomputes g from the inputs and holds every output against it.
PyValueResult check_linear_diophantine(const PyValue& inputs, const PyValue& outputs) {
    auto [a, b, c] = TRY(int_items(inputs, "a", "b", "c"));
    PyValue g = TRY(py_gcd2(a, b));
    bool solvable = TRY(c % g) == 0;
    // `is`: solvable must be the bool itself, not a number equal to it.
    if (!py_is(TRY(item(outputs, "solvable")), PyValue(solvable))) return false;
    if (!TRY(item_equals(outputs, "x_step", floordiv(b, g)))) return false;
    if (!TRY(item_equals(outputs, "y_step", -floordiv(a, g)))) return false;
    auto [x0, y0] = TRY(items(outputs, "x0", "y0"));
    if (!solvable) return x0.is_none() && y0.is_none();
    if (!is_int_value(x0) || !is_int_value(y0)) return false;
    PyValue ax = TRY(a * x0);
    if (TRY(ax + b * y0) != c) return false;
    if (!TRY(0 <= x0)) return false;
    return TRY(x0 < floordiv(py_abs(b), g));
}

}  // namespace wy::dm
