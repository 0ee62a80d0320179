// The differential-equation computations by routine name: each checks its
// positional arguments in a fixed order, answers the first refusal, and only
// then hands the values to its body.
//   inverse_laplace("1/(s+1)", 1)                 -> {'f': 0.367879441171, 'poles': [-1.0]}
//   linear_system_solution([[1]], [1], 1)          -> {'x': [2.71828182846], 'x1': 2.71828182846}
//   _expo_terms("t")                              -> [((1+0j), 1, 0j)]
//   inverse_laplace("1/(s+1)")                    -> Value "every input must be a finite number"
#include <algorithm>
#include <cmath>

#include "handwritten/differential_equations/expo_terms.hpp"
#include "handwritten/differential_equations/inverse_laplace.hpp"
#include "handwritten/differential_equations/linear_system.hpp"
#include "handwritten/differential_equations/routines.hpp"
#include "py/iter.hpp"
#include "py/methods.hpp"
#include "pycalc/arguments.hpp"

namespace wy {

namespace {

// The argument at `index`, or None when the call has fewer.
PyValue arg_or_none(std::span<const PyValue> args, size_t index) {
    return index < args.size() ? args[index] : PyValue();
}

PyValueResult expo_terms(std::span<const PyValue> args) {
    if (args.size() > 1 && py_truthy(args[1])) return unsupported("_expo_terms(exact=True)");
    return ode_expo_terms(TRY(calc_formula_arg(arg_or_none(args, 0), {"t"})));
}

PyValueResult inverse_laplace(std::span<const PyValue> args) {
    const double t = TRY(ode_finite_arg(arg_or_none(args, 1)));
    if (t < 0) return value_error("t must be >= 0");
    return ode_inverse_laplace(TRY(calc_formula_arg(arg_or_none(args, 0), {"s"})), t);
}

// Arguments (A, x0, t): t comes last, after the two that describe the system.
PyValueResult linear_system_solution(std::span<const PyValue> args) {
    const double t = TRY(ode_finite_arg(arg_or_none(args, 2)));
    const std::vector<PyValue> a_rows = TRY(py_iter_items(arg_or_none(args, 0)));
    const OdeMatrix rows = TRY(py_rows_collect(a_rows));
    const size_t n = rows.size();
    const bool square = std::all_of(rows.begin(), rows.end(), [n](const auto& row) { return row.size() == n; });
    if (n < 1 || n > 6 || !square) return value_error("A must be square, of size 1 to 6");
    const std::vector<PyValue> x0 = TRY(py_iter_items(arg_or_none(args, 1)));
    if (x0.size() != n) return value_error("x0 needs one entry per row of A");
    return ode_linear_system(rows, x0, t);
}

constexpr HwNamedRoutine kRoutines[] = {
    {"_expo_terms", expo_terms},
    {"inverse_laplace", inverse_laplace},
    {"linear_system_solution", linear_system_solution},
};

}  // namespace

PyResult<double> ode_finite_arg(const PyValue& v) {
    if (!v.is(Kind::Int) && !v.is(Kind::BigInt) && !v.is(Kind::Float))
        return value_error("every input must be a finite number");
    const double x = TRY(py_to_f64(v));
    if (!std::isfinite(x)) return value_error("every input must be a finite number");
    return x;
}

PyHookResult ode_dispatch(std::string_view routine, std::span<const PyValue> args) {
    for (const HwNamedRoutine& r : kRoutines)
        if (r.name == routine) return r.fn(args);
    return NOT_HANDLED;
}

}  // namespace wy
