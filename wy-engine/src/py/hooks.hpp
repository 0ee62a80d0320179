#pragma once
// What the runtime needs of the symbolic subsystem (Expr, Poly) and of the
// precision subsystem (mpf). The operator hooks answer NOT_HANDLED for operands
// that are not theirs; the runtime's own rules then run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <mpfr.h>

#include "py/kinds/sym.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/poly.hpp"
#include "py/mpf_convert.hpp"
#include "py/value.hpp"

namespace wy {

using PyHookResult = std::optional<PyValueResult>;
inline constexpr std::nullopt_t NOT_HANDLED = std::nullopt;

// ---- symbolic expressions ----
// The operations on expressions and polynomials the runtime reaches (texts,
// values, negation, the polynomial algebra) are declared by the symbolic
// library itself, in sym/expr.hpp, sym/eval.hpp and sym/poly.hpp.

// "+", "-", "*", "/", "**" with an Expr or Poly operand; NOT_HANDLED otherwise.
PyHookResult sym_binary_op(const PyValue& a, const PyValue& b, std::string_view op);
// bool/int/bigint/Fraction/float (exact binary value; none for NaN and
// infinities) as a number node; an Expr as itself; every other kind none.
std::optional<ExprRef> sym_expr_from_value(const PyValue& v);
bool sym_expr_eq(const ExprNode& a, const ExprNode& b);
PyValue sym_expr_to_value(ExprRef e);

// ---- precision subsystem ----

// "+", "-", "*", "/", "**" with an mpf operand (and no complex); NOT_HANDLED otherwise.
PyHookResult mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op);
// The nearest double; never fails.
double mpf_to_f64(mpfr_srcptr v);
// A multi-precision number (taken) as a runtime value: a float below 54 bits of
// working precision, else an mpf rounded to the working precision.
PyValue mpf_to_value(MpNumber v);

}  // namespace wy
