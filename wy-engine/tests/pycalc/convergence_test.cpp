// The check of ratio-test answers, and integrals over [a, infinity).
#include <gtest/gtest.h>

#include <cmath>

#include "py/containers.hpp"
#include "pycalc/analysis.hpp"
#include "support.hpp"

namespace wy::test {
namespace {

// Checks claimed ratio-test answers, evaluates integrals from a to infinity, and decides
// conditions along such a half line. The ratio check reads a term from one dict and a limit with a
// verdict from another, and returns a residual that is 0.0 on agreement. The integral tests fix
// the order of refusals: continuity first, then decay, and a value after both have passed. The
// condition tests look at the sign and root decisions on their own, including the undecidable
// outcome.
PyValue dict(std::vector<std::pair<PyValue, PyValue>> items) { return py_dict_from_vec(std::move(items)); }

TEST(VerifyRatio, Residuals) {
    // The ratio of neighbouring terms is taken at n = 10**12. A verdict that contradicts the limit
    // costs 1.0. For 0.6 the gap of 0.1 is reduced by an allowance of about 1e-10. For n**n the
    // gap is divided by the ratio: 1e300 / 2.718e12 is about 3.68e287.
    const struct {
        const char* term;
        PyValue limit;
        const char* verdict;
        const char* expected;
    } cases[] = {
        {"1/2**n", PyValue(0.5), "converges", "float 0.0"},
        {"1/2**n", PyValue(0.5), "diverges", "float 1.0"},
        {"1/2**n", PyValue(0.6), "converges", "float 0.09999999989999998"},
        {"1/n", PyValue(1), "diverges", "float 0.0"},  // 10**12/(10**12 + 1) is within the allowance
        {"2**n", PyValue(2), "diverges", "float 0.0"},
        // r = e·(10**12 + 1) nearly: finite and large, so the residual is too
        {"n**n", PyValue(1e300), "diverges", "float 3.678794411712584e+287"},
        {"3**(n**2)", PyValue(1e300), "diverges", "float 1.0"},  // r infinite: never agrees
        {"n - 10**12", PyValue(0), "converges", "Value(\"the expression is not defined there (ZeroDivisionError)\")"},
        {"n - 10**12 - 1", PyValue(0), "converges", "float 0.0"},  // 0 at n + 1 only: the ratio is 0
        {"1/(n - 10**12 - 1)", PyValue(0), "converges",
         "Value(\"the expression is not defined there (ZeroDivisionError)\")"},
    };
    for (const auto& c : cases) {
        PyValue inputs = dict({{PyValue("a"), PyValue(c.term)}});
        PyValue outputs = dict({{PyValue("ratio_limit"), c.limit}, {PyValue("verdict"), PyValue(c.verdict)}});
        EXPECT_EQ(outcome(calc_verify_ratio(inputs, outputs)), c.expected) << c.term;
    }
    // With both dicts empty the lookup of a required entry fails, and that comes back as a Key
    // error rather than as a residual.
    EXPECT_EQ(calc_verify_ratio(dict({}), dict({})).error().kind, ErrorKind::Key);
    // A limit that is no number fails the first test, then the comparison with 1.
    PyValue inputs = dict({{PyValue("a"), PyValue("1/2**n")}});
    PyValue outputs = dict({{PyValue("ratio_limit"), PyValue("half")}, {PyValue("verdict"), PyValue("converges")}});
    EXPECT_EQ(calc_verify_ratio(inputs, outputs).error().kind, ErrorKind::Type);
}

TEST(ImproperIntegral, ContinuityThenDecayThenValue) {
    // 1/(x - 2) shows the order of the checks: from 0 the pole at 2 stops it, while from 3 it is
    // continuous and fails on decay instead. sqrt(x - 1) does the same, and is accepted as
    // continuous when its edge 1 is the start. The row with log(x)/x^2 is refused as unsupported
    // although its integral converges, so a refusal does not imply divergence.
    const struct {
        const char* f;
        double a;
        const char* expected;
    } cases[] = {
        {"exp(-x)", 0, "dict {'integral': 1.0}"},
        {"1/x^2", 1, "dict {'integral': 1.0}"},
        {"1/(x^2 + 1)", 0, "dict {'integral': 1.5707963267948966}"},
        {"1/x", 1, "Value(\"convergence cannot be established (the integrand does not decay faster than 1/x^1.01)\")"},
        {"1/(x - 2)", 0, "Value(\"the integrand is not continuous on the whole interval [a, infinity)\")"},
        {"1/(x - 2)", 3,
         "Value(\"convergence cannot be established (the integrand does not decay faster than 1/x^1.01)\")"},
        {"sqrt(x - 1)", 0, "Value(\"the integrand is not continuous on the whole interval [a, infinity)\")"},
        {"sqrt(x - 1)", 1,
         "Value(\"convergence cannot be established (the integrand does not decay faster than 1/x^1.01)\")"},
        {"log(x)/x^2", 1, "Unsupported(\"limit at infinity: NotModelled(\\\"a logarithm of a power of t\\\")\")"},
        {"sqrt(x + sin(x))", 1, "Unsupported(\"continuous_domain raises here\")"},
        {"1/(sin(x) + 2)", 1, "Unsupported(\"continuous_domain on [a, oo) of a condition that is not polynomial\")"},
        {"1/(x^2 sin(x) + 2x^2)", 1,
         "Value(\"the integrand is not continuous on the whole interval [a, infinity)\")"},  // cannot be analysed
        {"exp(-x)", INFINITY, "Value(\"not a finite number\")"},
        {"exp(-x)", NAN, "Value(\"not a finite number\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(calc_improper_integral(PyValue(c.f), c.a)), c.expected) << c.f;
}

TEST(ImproperIntegral, HalfLineConditions) {
    using K = ConditionKind;
    using V = HalfLineVerdict;
    // The start point belongs to the half line, so x > 0 fails from 0 and x >= 0 holds. A double
    // root such as (x - 3)^2 touches zero without changing sign, but (x - 3)^2 (x - 4) is already
    // 9 * -4 = -36 at 0. 1/x does stay within [-1, 1] from 1 on, yet it is not a polynomial and
    // the answer is Undecidable.
    const struct {
        K kind;
        const char* e;
        long a;
        V expected;
    } cases[] = {
        {K::NonZero, "x - 2", 0, V::Fails},
        {K::NonZero, "x - 2", 3, V::Holds},
        {K::Positive, "x", 0, V::Fails},
        {K::Positive, "x", 1, V::Holds},
        {K::NonNegative, "x", 0, V::Holds},
        {K::NonNegative, "2 - x", 0, V::Fails},  // negative leading coefficient
        {K::NonNegative, "(x - 3)^2", 0, V::Holds},
        {K::NonNegative, "(x - 3)^2 (x - 4)", 0, V::Fails},
        {K::WithinUnit, "1/x", 1, V::Undecidable},
        {K::WithinUnit, "x", 0, V::Fails},
        {K::NonZero, "sin(x)", 0, V::Undecidable},
    };
    for (const auto& c : cases) {
        PyResult<HalfLineVerdict> verdict = calc_condition_holds_on_half_line({c.kind, expr(c.e)}, "x", mpq_class(c.a));
        // Undecidable is a successful result with its own verdict, not an error, so ok() must hold
        // for those rows as well before the value is read.
        ASSERT_TRUE(verdict.ok()) << c.e;
        EXPECT_EQ(verdict.value(), c.expected) << c.e;
    }
}

}  // namespace
}  // namespace wy::test
