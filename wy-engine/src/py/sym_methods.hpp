#pragma once
// The methods of `Expr` and `Poly` values, as py_call_method hands them on.
//
// Every one of them is an operation of the symbolic subsystem, which is not part
// of the build yet. Until it is, each name answers as an unknown name does for
// its receiver (never a guessed result):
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
