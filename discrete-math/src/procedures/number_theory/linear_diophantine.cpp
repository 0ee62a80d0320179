// a*x + b*y = c in integers: solvable exactly when g = gcd(a, b) divides c; then
// the solution with the smallest non-negative x, and the steps (b/g, -a/g)
// between consecutive solutions.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/euclid_family.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm {

PyValueResult linear_diophantine(const PyValue& a_in, const PyValue& b_in, const PyValue& c_in) {
    PyValue a = TRY(require_int(a_in, "a", PyValue(), INPUT_LIMIT()));
    PyValue b = TRY(require_int(b_in, "b", PyValue(), INPUT_LIMIT()));
    PyValue c = TRY(require_int(c_in, "c", PyValue(), INPUT_LIMIT()));
    if (a == 0 || b == 0) return value_error("a and b must both be non-zero");
    PyValue g_x_y = TRY(egcd(TRY(py_abs(a)), TRY(py_abs(b))));
    const PyValue g = g_x_y.tuple_items()[0], x = g_x_y.tuple_items()[1];
    PyValue step = TRY(floordiv(TRY(py_abs(b)), g));
    if (!(TRY(c % g) == 0)) {
        PyValue x_step = TRY(floordiv(b, g));
        PyValue y_step = TRY(-floordiv(a, g));
        return make_dict({{"solvable", false}, {"x0", PyValue()}, {"y0", PyValue()}, {"x_step", x_step}, {"y_step", y_step}});
    }
    // a*(x*s) = |a|*x, so x*s*(c/g) solves the equation; reducing it modulo |b|/g
    // gives the smallest non-negative x.
    PyValue s = TRY(PyValue(0) < a) ? 1 : -1;
    PyValue xs = TRY(x * s);
    PyValue scaled = TRY(xs * floordiv(c, g));
    PyValue x0 = TRY(scaled % step);
    PyValue y0 = TRY(floordiv(c - a * x0, b));
    PyValue x_step = TRY(floordiv(b, g));
    PyValue y_step = TRY(-floordiv(a, g));
    return make_dict({{"solvable", true}, {"x0", x0}, {"y0", y0}, {"x_step", x_step}, {"y_step", y_step}});
}

// Recomputes g from the inputs and holds every output against it.
PyValueResult check_linear_diophantine(const PyValue& inputs, const PyValue& outputs) {
    PyValue a = TRY(py_int(TRY(item(inputs, "a"))));
    PyValue b = TRY(py_int(TRY(item(inputs, "b"))));
    PyValue c = TRY(py_int(TRY(item(inputs, "c"))));
    PyValue g = TRY(py_gcd2(a, b));
    // `is`: solvable must be the bool itself, not a number equal to it.
    if (!py_is(TRY(item(outputs, "solvable")), PyValue(TRY(c % g) == 0))) return false;
    if (!(TRY(item(outputs, "x_step")) == TRY(floordiv(b, g)))) return false;
    if (!(TRY(item(outputs, "y_step")) == TRY(-floordiv(a, g)))) return false;
    if (!py_truthy(TRY(item(outputs, "solvable"))))
        return TRY(item(outputs, "x0")).is_none() && TRY(item(outputs, "y0")).is_none();
    PyValue x0 = TRY(item(outputs, "x0"));
    if (!is_int_value(x0) || !is_int_value(TRY(item(outputs, "y0")))) return false;
    PyValue ax = TRY(a * x0);
    if (!(TRY(ax + b * TRY(item(outputs, "y0"))) == c)) return false;
    if (!TRY(PyValue(0) <= x0)) return false;
    return TRY(x0 < floordiv(TRY(py_abs(b)), g));
}

void finish_linear_diophantine(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_linear_diophantine);
}

}  // namespace wy::dm
