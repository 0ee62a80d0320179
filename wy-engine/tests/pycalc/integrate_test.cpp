// Numeric integration with precision escalation: both regimes, their refusals,
// the node memo, and the working precision left as it was found.
#include <gtest/gtest.h>

#include <cmath>

#include "py/callable.hpp"
#include "pycalc/analysis.hpp"
#include "pycalc/tanh_sinh.hpp"
#include "pympf/precision.hpp"
#include "pysym/lambdify.hpp"
#include "support.hpp"

namespace wy::test {
namespace {

// The compiled function of the text in x, multi-precision mode.
PyValue compiled(const char* text) { return sym_lambdify(expr(text), {"x"}, LambdifyMode::MultiPrecision).value(); }

TEST(IntegrateNumeric, Values) {
    const struct {
        const char* f;
        double a, b;
        const char* expected;
    } cases[] = {
        {"x^2", 0, 1, "float 0.3333333333333333"},
        {"x^2", 1, 0, "float -0.3333333333333333"},
        {"x^2", 2, 2, "float 0.0"},
        {"log(x)", 0, 1, "float -1.0"},  // an end-point singularity
        {"1/sqrt(x)", 0, 1,
         "float 1.999999999998778"},  // 20 digits in the weighted sums, as mpmath's quad at 20 digits
        {"exp(-x)", 0, INFINITY, "float 1.0"},
        {"exp(-x^2)", -INFINITY, INFINITY, "float 1.7724538509055159"},
        {"1/x", 1, INFINITY, "Value(\"the integral is not finite\")"},  // real, though t² underflows near 0
        {"sqrt(x)", -1, 1, "Value(\"the expression is not real there\")"},
        {"x", NAN, 1, "Value(\"not a finite number\")"},
        {"x", 0, NAN, "Value(\"not a finite number\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(calc_integrate_numeric(compiled(c.f), c.a, c.b)), c.expected) << c.f;
}

// The error estimate is absolute and capped at 1; over a range of many
// oscillations it stays at the cap while the value is anything at all, and
// the integral must be refused rather than answered.
TEST(IntegrateNumeric, AnEstimateAtItsCapIsNoConvergence) {
    const struct {
        const char* f;
        double a, b;
        const char* expected;
    } cases[] = {
        {"sin(x)", 0, 1e300, "Value(\"the integral did not converge numerically\")"},  // was -3.1e298
        {"sin(x)", 0, 1e20, "Value(\"the integral did not converge numerically\")"},   // was 2.9e18
        {"sin(x)", 0, 1e6, "Value(\"the integral did not converge numerically\")"},
        {"sin(x)", 0, 1000, "float 0.437620923709297"},                                    // 1 - cos(1000)
        {"10^40*x^2", 0, 1, "float 3.3333333333333336e+39"},  // a large value with an estimate at the cap still passes
        {"exp(x)", 0, 100, "float 2.6881171418161356e+43"},   // e**100 - 1: the levels change by far less than it
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcome(calc_integrate_numeric(compiled(c.f), c.a, c.b)), c.expected) << c.f << " on " << c.b;
}

TEST(IntegrateNumeric, IntegrandThatIsNoRealFunction) {
    EXPECT_EQ(outcome(calc_integrate_numeric(PyValue(1), 0, 1)), "Type(\"object is not callable\")");
    int calls = 0;
    PyValue complex = make_function([&](std::span<const PyValue>) -> PyValueResult {
        ++calls;
        return PyValue::make_complex(1, 1);
    });
    EXPECT_EQ(outcome(calc_integrate_numeric(complex, 0, 1)), "Value(\"the expression is not real there\")");
    EXPECT_EQ(outcome(calc_integrate_numeric(complex, 0, INFINITY)), "Value(\"the expression is not real there\")");
    calls = 0;
    EXPECT_EQ(outcome(calc_integrate_numeric(complex, 3, 3)), "float 0.0");
    EXPECT_EQ(calls, 0);
}

TEST(IntegrateNumeric, LeavesTheWorkingPrecisionAsItFoundIt) {
    for (uint64_t bits : {53u, 100u}) {
        WorkingPrecisionScope at(bits);
        ASSERT_TRUE(calc_integrate_numeric(compiled("x^2"), 0, 1).ok());
        EXPECT_EQ(working_precision(), bits);
        ASSERT_FALSE(calc_integrate_numeric(compiled("sqrt(x)"), -1, 1).ok());
        EXPECT_EQ(working_precision(), bits);
        ASSERT_FALSE(calc_integrate_numeric(PyValue("f"), 0, 1).ok());
        EXPECT_EQ(working_precision(), bits);
    }
}

TEST(TanhSinhNodes, ComputedOncePerThread) {
    ASSERT_TRUE(calc_integrate_numeric(compiled("x^3"), 0, 2).ok());
    TanhSinhNodes first = calc_memo_lookup(1, 70);
    ASSERT_TRUE(first);
    // Degree 1 at 70 bits: t = 1/2, 1, ..., 7/2; at t = 4, x is within 2^-80 of 1.
    EXPECT_EQ(first->size(), 7u);
    ASSERT_TRUE(calc_integrate_numeric(compiled("x^4"), 0, 2).ok());
    EXPECT_EQ(calc_memo_lookup(1, 70), first);  // reused, not computed again
    EXPECT_EQ(calc_tanh_sinh_nodes(1, 70).value(), first);

    // Insertion under a used key hands back the earlier record.
    auto replacement = std::make_shared<const std::vector<TanhSinhNode>>();
    EXPECT_EQ(calc_memo_insert(1, 70, replacement), first);
    EXPECT_EQ(calc_memo_lookup(1, 70), replacement);
    EXPECT_EQ(calc_memo_insert(1, 70, first), replacement);
    EXPECT_EQ(calc_memo_insert(99, 1, nullptr), nullptr);
}

}  // namespace
}  // namespace wy::test
