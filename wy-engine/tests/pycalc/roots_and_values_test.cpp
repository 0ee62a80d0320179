// Real roots strictly inside an interval, and values at 30 digits.
#include <gtest/gtest.h>

#include <cmath>

#include "pycalc/analysis.hpp"
#include "pympf/precision.hpp"
#include "support.hpp"
#include "sym/expr.hpp"
#include "sym/poly.hpp"

namespace wy::test {
namespace {

Poly poly(const char* text) { return sym_poly_coeffs_rational(expr(text), "x").poly.value(); }

TEST(RealRootsIn, StrictlyInside) {
    const struct {
        Poly p;
        double a, b;
        const char* expected;
    } cases[] = {
        {poly("x^2 - 2"), 0, 2, "list [1.4142135623730951]"},
        {poly("x^2 - 1"), -1, 1, "list []"},  // both roots on the ends
        {poly("x^2 - 1"), -2, 2, "list [-1, 1]"},
        {poly("x^2 - 1"), 2, -2, "list []"},                 // not reordered
        {poly("10x - 1"), 0.1, 0.3, "list []"},              // 0.1 is exactly 1/10
        {poly("(x - 1)^3 (x^2 - 4)"), 0, 3, "list [1, 2]"},  // a triple root once
        {poly("5"), NAN, INFINITY, "list []"},               // a constant has no root, whatever the bounds
        {poly("0*x"), 0, 1, "Value(\"the polynomial is identically zero\")"},
        {poly("0*x"), NAN, NAN, "Value(\"the polynomial is identically zero\")"},
        {poly("x"), NAN, 1, "Value(\"not a finite number\")"},
        {poly("x"), -1, INFINITY, "Value(\"not a finite number\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(calc_real_roots_in(c.p, c.a, c.b)), c.expected);
    Poly irrational{"x", {}, std::vector<ExprRef>{expr("sqrt(2)"), expr("1")}};
    EXPECT_EQ(outcome(calc_real_roots_in(irrational, -5, 5)), "Value(\"the polynomial needs rational coefficients\")");
}

TEST(EvalAtPoint, ThirtyDigitsAsAFloat) {
    const PyValue point[] = {PyValue(1e8)};
    const struct {
        ExprRef e;
        VariableNames names;
        std::span<const PyValue> point;
        const char* expected;
    } cases[] = {
        // 1/(x + sqrt(x^2 + 1)), after a cancellation of 16 digits out of 31
        {expr("sqrt(x^2 + 1) - x"), {"x"}, point, "float 5.000000000000005e-09"},
        {expr("pi + 1/3"), {}, {}, "float 3.4749259869231266"},
        {expr("x"), {"x"}, {}, "Value(\"the expression is not defined there (ValueError)\")"},  // no point given
        {expr("exp(x)"), {"x"}, point, "Value(\"the result is not finite\")"},
        {expr("x*y", {"x", "y"}), {"x"}, point, "Value(\"unexpected variable y\")"},
        {sym_zoo(), {}, {}, "Value(\"the expression is undefined there\")"},
        {expr("log(x - 2e8)"), {"x"}, point, "Value(\"the expression is not real there\")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome(calc_eval_at_point_mp(c.e, c.names, c.point)), c.expected) << c.expected;
        EXPECT_EQ(working_precision(), FLOAT_MODE_BITS);
    }
}

}  // namespace
}  // namespace wy::test
