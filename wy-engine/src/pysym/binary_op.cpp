// The symbolic operator hook: "+", "-", "*", "/" and "**" whenever an operand is
// an Expr or a Poly. A polynomial stays a polynomial under "+", "-", "*" with a
// partner that reads as one in its generator, and under "**" with an integer
// exponent from 0 to 512; everything else is expression arithmetic.
#include "pysym/pysym.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

// A larger exponent is no error: poly_op declines it and the power is built by sym_pow, so p**512
// is a Poly while p**513 is an Expr.
constexpr long kMaxPolyPower = 512;

ExprRef expr_op(ExprRef l, ExprRef r, std::string_view op) {
    if (op == "+") return sym_add2(std::move(l), std::move(r));
    if (op == "-") return sym_sub(std::move(l), std::move(r));
    if (op == "*") return sym_mul2(std::move(l), std::move(r));
    // A divisor that is already the number zero gives zoo here and never reaches sym_div.
    if (op == "/") return node::is_zero(*r) ? sym_zoo() : sym_div(std::move(l), std::move(r));
    // Every operator text not tested above is taken as a power, so a new operator needs its own
    // test before this line.
    return sym_pow(std::move(l), std::move(r));
}

// An empty result means that the pair is no polynomial arithmetic, not that it failed; the caller
// then retries it with expressions. At least one operand must be a Poly, since the generator is
// read from a, or from b when a is none.
std::optional<PyValue> poly_op(const PyValue& a, const PyValue& b, std::string_view op) {
    const std::string& gen = (a.is(Kind::Poly) ? a : b).payload<PolyObj>().generator;
    if (op == "+" || op == "-" || op == "*") {
        auto l = sym_value_as_poly(a, gen);
        auto r = sym_value_as_poly(b, gen);
        if (!l || !r) return std::nullopt;
        if (op == "+") return sym_poly_to_value(sym_poly_add(*l, r->coeffs));
        // Subtraction adds the negated right side: with coefficients from the constant term up,
        // x**2 - x is [0, 0, 1] plus [0, -1], giving [0, -1, 1].
        if (op == "-") return sym_poly_to_value(sym_poly_add(*l, sym_poly_neg(*r).coeffs));
        return sym_poly_to_value(sym_poly_mul(*l, r->coeffs));
    }
    // Only the base may be the polynomial: 2**p and a Poly exponent fall through to expressions.
    // The exponent is read as an exact number, so 2.0 counts as 2.
    if (op == "**" && a.is(Kind::Poly) && !a.payload<PolyObj>().expr_coeffs) {
        auto n = sym_expr_from_value(b);
        // The range is tested before the conversion below, because get_ui drops the sign and the
        // high bits.
        if (n && node::is_int_number(**n) && (*n)->number >= 0 && (*n)->number <= kMaxPolyPower)
            return sym_poly_to_value(sym_poly_pow(a.payload<PolyObj>(), static_cast<uint32_t>((*n)->number.get_num().get_ui())));
    }
    return std::nullopt;
}

}  // namespace

PyHookResult sym_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    // Polys are handled first because sym_expr_from_value knows no Poly: in the branch for Expr, a
    // Poly partner would end as an unsupported operand.
    if (a.is(Kind::Poly) || b.is(Kind::Poly)) {
        if (auto p = poly_op(a, b, op)) return PyValueResult(std::move(*p));
        auto l = sym_value_to_expr(a);
        if (!l.ok()) return PyValueResult(std::move(l).error());
        auto r = sym_value_to_expr(b);
        if (!r.ok()) return PyValueResult(std::move(r).error());
        return PyValueResult(sym_expr_to_value(expr_op(std::move(l).value(), std::move(r).value(), op)));
    }
    if (a.is(Kind::Expr) || b.is(Kind::Expr)) {
        auto l = sym_expr_from_value(a);
        auto r = sym_expr_from_value(b);
        if (!l || !r) return PyValueResult(unsupported_operand(op));
        return PyValueResult(sym_expr_to_value(expr_op(std::move(*l), std::move(*r), op)));
    }
    return NOT_HANDLED;
}

}  // namespace wy
