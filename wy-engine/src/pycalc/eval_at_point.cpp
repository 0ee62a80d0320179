// The value of an expression at a point, computed at 30 significant digits
// and handed back as a float.
#include "py/callable.hpp"
#include "pycalc/analysis.hpp"
#include "pycalc/arguments.hpp"
#include "pympf/precision.hpp"
#include "pysym/lambdify.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

constexpr int AT_DIGITS = 30;

}  // namespace

PyValueResult calc_eval_at_point_mp(const ExprRef& e, const VariableNames& names, std::span<const PyValue> point) {
    if (sym_has_undefined(*e)) return value_error("the expression is undefined there");
    WorkingPrecisionScope scope;
    TRY(mpf_set_precision_by_keyword("workdps", PyValue(AT_DIGITS)));  // 103 bits
    // Compiled now, its exact numbers are made at 103 bits too.
    PyValue f = TRY(sym_lambdify(e, names, LambdifyMode::MultiPrecision));
    PyValue y = TRY(py_call(f, point));
    double v = TRY(py_to_f64(y));
    return calc_finite_float("the result", v);
}

}  // namespace wy
