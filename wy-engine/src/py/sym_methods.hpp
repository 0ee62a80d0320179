#pragma once
// The methods of `Expr` and `Poly` values, as py_call_method hands them on.
// They are defined by the symbolic library (pysym/expr_methods.cpp,
// pysym/poly_methods.cpp); an unknown name answers for its receiver:
//   Expr                                -> Unsupported "expression method .{}"
//   Poly with rational coefficients     -> Unsupported "polynomial method .{}"
//   Poly with irrational coefficients   -> Unsupported "method .{} of a polynomial with irrational coefficients"
#include <span>
#include <string_view>

#include "py/value.hpp"

namespace wy {

// `receiver` is of kind Expr.
PyValueResult py_expr_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);
// `receiver` is of kind Poly.
PyValueResult py_poly_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);

}  // namespace wy
