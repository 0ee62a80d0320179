// The argument readers and fixed failures of the analysis routines, and the
// lookups they hand to the double evaluators.
#include "pycalc/arguments.hpp"

#include <cmath>

#include "py/fraction.hpp"
#include "pysym/pysym.hpp"
#include "sym/taylor.hpp"

namespace wy {

PyValueResult calc_expr_arg(const PyValue& text, const VariableNames& names) {
    if (!text.is(Kind::Str)) return value_error("the expression must be text");
    PyResult<ExprRef> e = symparse_expression(text.text(), names);
    // Whatever kind of error the reader gave, only its message is kept, so callers see a Value
    // error.
    if (!e.ok()) return value_error(e.error().message);
    return sym_expr_to_value(std::move(e).value());
}

PyValueResult calc_expr_arg(const PyValue& text, const PyValue* names) {
    if (!text.is(Kind::Str)) return value_error("the expression must be text");  // before the names are read
    if (!names) return calc_expr_arg(text, VariableNames{"x"});
    // A failure to read the names passes through unchanged, unlike the reader's refusal of the
    // text, which is rewrapped.
    VariableNames read = TRY(sym_variable_names_from_value(*names));
    return calc_expr_arg(text, read);
}

PyResult<ExprRef> calc_formula_arg(const PyValue& text, const VariableNames& names) {
    if (!text.is(Kind::Str)) return value_error("the expression is missing");
    PyResult<ExprRef> e = symparse_formula(text.text(), names);
    if (!e.ok()) return value_error(e.error().message);
    return e;
}

PyResult<VariableNames> calc_names_or_ty(const PyValue* names) {
    if (!names) return VariableNames{"t", "y"};
    return sym_variable_names_from_value(*names);
}

EvalResult<double> calc_nth_derivative(const ExprNode& e, std::string_view var, size_t n, double x0) {
    std::vector<double> c = TRY(sym_taylor_coeffs(e, var, x0, n));
    double factorial = 1.0;
    // Starts at 2, so n = 0 and n = 1 leave the factor at 1; n = 3 gives 2 * 3 = 6, hence 6 *
    // c[3]. Once the factor is infinite, a zero coefficient yields NaN rather than 0, so the
    // result may need a finiteness check.
    for (size_t k = 2; k <= n; ++k) factorial *= static_cast<double>(k);
    return factorial * c[n];
}

SymLookup calc_lookup_index_n(const double& x) {
    // Captured by reference, so a caller can change the index between evaluations and keep the
    // same lookup; a temporary passed as x would dangle.
    return [&x](std::string_view name) -> std::optional<double> {
        if (name == "n") return x;
        return std::nullopt;
    };
}

SymLookup calc_lookup_variable(const std::string& name, const double& x) {
    return [&name, &x](std::string_view asked) -> std::optional<double> {
        if (asked == name) return x;
        return std::nullopt;
    };
}

PyError calc_not_defined_plain_error() { return value_error("the expression is not defined there"); }

PyError calc_at_missing_names_error() { return type_error("at() missing names"); }

PyValueResult calc_finite_float(std::string_view what, double x) {
    // Catches NaN as well as both infinities.
    if (!std::isfinite(x)) return value_error(std::string(what) + " is not finite");
    return PyValue(x);
}

PyResult<mpq_class> calc_finite_end(double x) {
    // The conversion is exact: 0.1 becomes the fraction the double really stores, not 1/10, so
    // root comparisons at an interval's end carry no further rounding.
    std::optional<mpq_class> q = pyfrac_from_f64(x);
    if (!q) return value_error("not a finite number");
    return std::move(*q);
}

}  // namespace wy
