// Real roots strictly inside an interval, and values at 30 digits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// (x - r) over the roots.
Poly with_roots(const std::vector<mpq_class>& roots) {
    Poly p = sym_poly_constant("x", 1);
    for (const mpq_class& r : roots) p = sym_poly_mul(p, {-r, mpq_class(1)});
    return p;
}

std::vector<mpq_class> spaced(long first, long last, const char* step) {
    std::vector<mpq_class> roots;
    for (long k = first; k <= last; ++k) roots.push_back(mpq_class(k) * mpq_class(step));
    return roots;
}

// The roots of polynomials of high degree, exact where rational, and the
// refusal of one whose roots would take more work than a search may.
TEST(RealRootsIn, HighDegree) {
    std::vector<mpq_class> repeated;  // -50 .. 50, most of them twice
    for (long k = 0; k < 200; ++k) repeated.emplace_back(k % 101 - 50);
    Poly irrational = sym_poly_constant("x", 1);  // ±sqrt(k) for k = 2, 3, 5, 6, 7, 8
    for (long k : {2, 3, 5, 6, 7, 8}) irrational = sym_poly_mul(irrational, {mpq_class(-k), 0, 1});
    auto list = [](long first, long last, const char* step) {
        std::string out;
        for (const mpq_class& r : spaced(first, last, step)) out += (out.empty() ? "" : ", ") + r.get_str();
        return "list [" + out + "]";
    };
    const struct {
        Poly p;
        double a, b;
        std::string expected;
    } cases[] = {
        {with_roots(repeated), -50, 50, list(-49, 49, "1")},  // the ends are roots, and left out
        {with_roots(repeated), -50.5, 50.5, list(-50, 50, "1")},
        {with_roots(spaced(1, 60, "1/1000000000000")), -1, 1, list(1, 60, "1/1000000000000")},
        {with_roots(spaced(1, 100, "1/1000000000000")), 2e-12, 1, list(3, 100, "1/1000000000000")},
        {with_roots(spaced(-40, 40, "1/7")), -2, 3, list(-13, 20, "1/7")},
        // each the double of its narrowed interval's midpoint, which may lie an ulp from the nearest
        {irrational, -2.5, 2.5,
         "list [-2.4494897427831783, -2.23606797749979, -1.7320508075688772, -1.414213562373095, "
         "1.414213562373095, 1.7320508075688772, 2.23606797749979, 2.4494897427831783]"},
        {with_roots(spaced(1, 200, "1/1000000000000")), -1, 1,
         "Unsupported(\"a polynomial too large to find its real roots\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(calc_real_roots_in(c.p, c.a, c.b)), c.expected) << c.expected.substr(0, 30);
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
