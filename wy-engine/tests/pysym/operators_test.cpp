// The runtime's operators on expressions and polynomials, through the
// symbolic hook: what stays a polynomial, what becomes an expression, and the
// operands refused.
#include <gtest/gtest.h>

#include <limits>

#include "py/fraction.hpp"
#include "py/ops.hpp"
#include "values.hpp"

namespace wy::test {
namespace {

TEST(SymbolicOperators, PolynomialsAndExpressions) {
    PyValue p = poly("x**2 + 1"), x = S("x"), y = S("y");
    double inf = std::numeric_limits<double>::infinity();
    // A Poly stays one with numbers, its own generator and powers from 0 up; another symbol or
    // generator, a negative power or a division gives an Expr, even when p / p is just 1. Finite
    // floats enter exactly, 0.5 as 1/2, while infinity has no such form and is refused. Division
    // by zero gives zoo, not an error. The refusal of a str is worded differently for an Expr and
    // for a Poly.
    struct Case {
        const char* why;
        PyValueResult result;
        const char* shown;
    } cases[] = {
        {"Poly + int", p + PyValue(3), "Poly Poly(x**2 + 4, x, domain='QQ')"},
        {"Poly + its generator", p + x, "Poly Poly(x**2 + x + 1, x, domain='QQ')"},
        {"Poly + another symbol", p + y, "Expr x**2 + y + 1"},
        {"Poly * 0.5 (exactly 1/2)", p * PyValue(0.5), "Poly Poly(x**2/2 + 1/2, x, domain='QQ')"},
        {"Fraction - Poly", py_fraction_from_ratio(mpq_class(1, 2)) - p, "Poly Poly(-x**2 - 1/2, x, domain='QQ')"},
        {"Poly ** 0", pow(p, PyValue(0)), "Poly Poly(1, x, domain='QQ')"},
        {"Poly ** -1", pow(p, PyValue(-1)), "Expr 1/(x**2 + 1)"},
        {"2 ** Poly", pow(PyValue(2), p), "Expr 2**(x**2 + 1)"},
        {"Poly / Poly", p / p, "Expr 1"},
        {"Poly in another generator", p + poly("y", "y"), "Expr x**2 + y + 1"},
        {"x / 0", x / PyValue(0), "Expr zoo"},
        {"0 / 0", S("0") / PyValue(0), "Expr zoo"},
        {"x / PyValue(0.0)", x / PyValue(0.0), "Expr zoo"},
        {"x + str", x + PyValue("a"), "error Type: unsupported operand for +"},
        {"Poly + str", p + PyValue("a"), "error Type: cannot use str as an expression"},
        {"x * PyValue(inf)", x * PyValue(inf), "error Type: unsupported operand for *"},
        {"x ** str", pow(x, PyValue("a")), "error Type: unsupported operand for **"},
        {"-Poly", -p, "Poly Poly(-x**2 - 1, x, domain='QQ')"},
        {"-Expr", -(x - 1), "Expr -x + 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.result), c.shown) << c.why;
    // Only the kinds are compared: 512 is the last power that stays a Poly, and 513 still succeeds
    // but as an Expr.
    EXPECT_EQ(pow(poly("x + 1"), PyValue(512)).value().kind(), Kind::Poly);
    EXPECT_EQ(pow(poly("x + 1"), PyValue(513)).value().kind(), Kind::Expr);  // past the polynomial power limit
    // Compared for exact equality, so the conversion must give this very double.
    EXPECT_EQ(py_to_f64(S("pi")).value(), 3.141592653589793);
    // A free symbol is an error here, whereas evalf answers it with nan.
    EXPECT_EQ(py_to_f64(x).error(), type_error("Cannot convert expression to float"));
    EXPECT_EQ(shown(PyValue(1) + PyValue(2)), "int 3");  // no symbolic operand: the runtime's own rules
}

}  // namespace
}  // namespace wy::test
