#pragma once
// What the analysis routines share: reading their expression-text and
// variable-name arguments, the double-valued functions of typed formulas, the
// n-th derivative at a point, the symbol lookups handed to the double
// evaluators, and their fixed failures.
//
//   calc_expr_arg("2x + 1", none)          -> Expr 2*x + 1 (default variable x)
//   calc_expr_arg(5, none)                 -> Value "the expression must be text"
//   calc_check_expr_vars(1/t, {t, y})(0)   -> Value "the expression is not defined there (ZeroDivisionError)"
#include <optional>
#include <string>
#include <string_view>

#include "py/value.hpp"
#include "sym/eval.hpp"
#include "symparse/readers.hpp"

namespace wy {

// Typed calculator text read over the names (none given: "x") into an Expr
// value; the reader's refusal as a Value error with its text.
PyValueResult calc_expr_arg(const PyValue& text, const VariableNames& names);
// The names read from a runtime value (sym_variable_names_from_value), or "x".
PyValueResult calc_expr_arg(const PyValue& text, const PyValue* names);
// A formula as people type it, over the names; a non-text is Value "the expression is missing".
PyResult<ExprRef> calc_formula_arg(const PyValue& text, const VariableNames& names);
// The names of a given value, or "t", "y".
PyResult<VariableNames> calc_names_or_ty(const PyValue* names);

// A function value of the names: its arguments by position as doubles, sums
// rounded exactly once, every value finite or an error. Value "unexpected
// variable {}" for a free symbol outside the names, "cannot evaluate {}" for
// zoo or NaN in e.
PyValueResult calc_check_expr_vars(ExprRef e, VariableNames names);

// n!·c_n of the Taylor coefficients of e about x0, in doubles; the Taylor
// expansion's reason when there is none. From n = 171 on n! is infinite.
EvalResult<double> calc_nth_derivative(const ExprNode& e, std::string_view var, size_t n, double x0);

// Lookups that know one name: "n" with the current index, or `name` with the
// point. They keep references; the double and the name must outlive them.
SymLookup calc_lookup_index_n(const double& x);
SymLookup calc_lookup_variable(const std::string& name, const double& x);

// Value "the expression is not defined there", without a reason.
PyError calc_not_defined_plain_error();
// Type "at() missing names"
PyError calc_at_missing_names_error();
// x as a float, or Value "{what} is not finite".
PyValueResult calc_finite_float(std::string_view what, double x);
// An exact rational end of an interval, or Value "not a finite number" for an
// infinite or NaN one.
PyResult<mpq_class> calc_finite_end(double x);

}  // namespace wy
