#pragma once
// Symbolic expressions and polynomials as runtime values: the Expr and Poly
// kinds and the slots through which the runtime reaches them, the conversions
// between values and the symbolic types, the symbolic module's functions by
// name ("sympy.{}" in messages), and the methods of Expr and Poly values.
//
// A value of either kind is made only by sym_expr_to_value or
// sym_poly_to_value, and the first one made installs the kinds' slots, so the
// runtime can never meet an Expr or a Poly without them.
//
//   sym_module_call("diff", [x**3, "x", 2])  -> Expr 6*x
//   sym_module_call("Sin", [x])              -> Unsupported "sympy.Sin"
//   sym_value_to_expr("a")                   -> Type "cannot use str as an expression"
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/value.hpp"
#include "sym/kinds.hpp"
#include "sym/poly.hpp"

namespace wy {

// ---- the kinds ----

// A new value of kind Expr; a numeric expression stays an Expr.
PyValue sym_expr_to_value(ExprRef e);
PyValue sym_poly_to_value(Poly p);
// bool/int/bigint/Fraction/float (exact binary value; none for NaN and
// infinities) as a number node; an Expr as itself; every other kind none.
std::optional<ExprRef> sym_expr_from_value(const PyValue& v);

// "+", "-", "*", "/", "**" with an Expr or Poly operand; NOT_HANDLED otherwise.
PyHookResult sym_binary_op(const PyValue& a, const PyValue& b, std::string_view op);

// The methods of Expr and Poly values; an unknown name answers for its receiver:
//   Expr                                -> Unsupported "expression method .{}"
//   Poly with rational coefficients     -> Unsupported "polynomial method .{}"
//   Poly with irrational coefficients   -> Unsupported "method .{} of a polynomial with irrational coefficients"
// `receiver` is of kind Expr.
PyValueResult py_expr_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);
// `receiver` is of kind Poly.
PyValueResult py_poly_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);

// ---- conversions ----

// A Poly as its expression; bool, int, float (exact binary value), Fraction and
// Expr as theirs; anything else Type "cannot use {} as an expression".
PyResult<ExprRef> sym_value_to_expr(const PyValue& v);
// A str's text or a Symbol's name; anything else Type "a variable is expected".
PyResult<std::string> sym_variable_name(const PyValue& v);
// Each item of an iterable through sym_variable_name; the first failure.
PyResult<std::vector<std::string>> sym_variable_names_from_value(const PyValue& v);
// The record of a Poly value; anything else Type "a polynomial is expected".
PyResult<Poly> sym_value_to_poly(const PyValue& v);
// The value as a rational polynomial in `gen`: a Poly in that generator with
// rational coefficients, or a number or expression that reads as one; else none.
std::optional<Poly> sym_value_as_poly(const PyValue& v, const std::string& gen);
// Each entry of a dict of replacements as (variable name, expression), the
// variable read first; the first failing entry's error.
PyResult<std::vector<std::pair<std::string, ExprRef>>> sym_subs_pairs(const PyValue& dict);

std::vector<PyValue> sym_exprs_to_values(std::vector<ExprRef> exprs);
// Each (factor, multiplicity) as the tuple (Poly, int).
std::vector<PyValue> sym_sqf_factors_to_values(std::vector<std::pair<Poly, uint32_t>> factors);

// The symbolic module's functions: N, S, sqrt, sin ... Abs, diff, Poly, sign, prod.
PyValueResult sym_module_call(std::string_view name, std::span<const PyValue> args);

// The method "integrate" of an expression: each argument a variable or a
// (variable, lower, upper) tuple, the result expanded.
PyValueResult sym_integrate(const ExprRef& e, std::span<const PyValue> args);

}  // namespace wy
