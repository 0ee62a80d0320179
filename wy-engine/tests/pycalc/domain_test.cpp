// Domain conditions decided on intervals, and continuity on a closed interval.
#include <gtest/gtest.h>

#include <cmath>

#include "pycalc/domain.hpp"
#include "support.hpp"
#include "sym/expr.hpp"
#include "sym/poly.hpp"

namespace wy::test {
namespace {

mpq_class Q(const char* decimal) {
    mpq_class q;
    q.set_str(decimal, 10);
    q.canonicalize();
    return q;
}

TEST(ConditionHoldsOn, ExactAndSampled) {
    using K = ConditionKind;
    const struct {
        K kind;
        const char* e;
        const char *lo, *hi;
        bool holds;
    } cases[] = {
        {K::NonZero, "x", "0", "1", false},  // the root on an end counts
        {K::NonZero, "x", "1/2", "1", true},
        {K::NonNegative, "x", "0", "1", true},
        {K::Positive, "x", "0", "1", false},
        {K::NonNegative, "x^2 - 2", "2", "3", true},
        {K::NonNegative, "x^2 - 2", "1", "3", false},
        {K::NonNegative, "x^2 - 1", "-2", "2", false},  // negative between the roots -1 and 1
        {K::WithinUnit, "x/2", "-2", "2", true},
        {K::WithinUnit, "x/2", "-2", "3", false},
        {K::NonZero, "sin(x)", "1/2", "3", true},
        {K::NonZero, "sin(x)", "1", "4", false},          // a sign change between samples near pi
        {K::NonZero, "1 + cos(x)", "3", "33/10", false},  // touches 0 at pi: found by the golden search
        {K::NonNegative, "1 + cos(x)", "3", "33/10", true},
        {K::NonZero, "0*x", "0", "1", false},
        {K::Positive, "0*x", "0", "1", false},
        {K::NonNegative, "0*x", "0", "1", true},
        {K::Positive, "x*y", "1", "2", false},  // a second symbol never has a value
    };
    for (const auto& c : cases) {
        PyResult<bool> holds = calc_condition_holds_on({c.kind, expr(c.e, {"x", "y"})}, "x", Q(c.lo), Q(c.hi));
        ASSERT_TRUE(holds.ok()) << c.e;
        EXPECT_EQ(holds.value(), c.holds) << c.e << " on [" << c.lo << ", " << c.hi << "]";
    }
}

// A condition on a polynomial with 200 roots 10**-12 apart takes more work
// than a search for its roots may: refused, not decided; with 60 such roots
// it is decided.
TEST(ConditionHoldsOn, RefusedPastTheWorkOfARootSearch) {
    auto close = [](long n) {
        Poly p = sym_poly_constant("x", 1);
        for (long k = 1; k <= n; ++k) p = sym_poly_mul(p, {mpq_class(-k) / mpz_class("1000000000000"), mpq_class(1)});
        return p;
    };
    PyResult<bool> refused = calc_polynomial_condition_holds(ConditionKind::NonZero, close(200), Q("-1"), Q("1"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), unsupported("a polynomial too large to find its real roots"));
    const struct {
        ConditionKind kind;
        const char *lo, *hi;
        bool holds;
    } cases[] = {
        {ConditionKind::NonZero, "-1", "1", false},
        {ConditionKind::NonZero, "61/1000000000000", "1", true},      // above the last root
        {ConditionKind::NonNegative, "-1", "1/2000000000000", true},   // below the first root: even degree
        {ConditionKind::NonNegative, "-1", "3/2000000000000", false},  // past the first root, a sign change
    };
    for (const auto& c : cases) {
        PyResult<bool> holds = calc_polynomial_condition_holds(c.kind, close(60), Q(c.lo), Q(c.hi));
        ASSERT_TRUE(holds.ok()) << c.lo << " " << c.hi;
        EXPECT_EQ(holds.value(), c.holds) << c.lo << " " << c.hi;
    }
}

std::string conditions(const char* text) {
    std::vector<DomainCondition> list;
    DomainVerdict v = calc_domain_conditions(expr(text), list, "x");
    std::string out = v == DomainVerdict::Collected   ? "collected"
                      : v == DomainVerdict::Undecided ? "undecided"
                                                      : "discontinuous";
    static const char* kinds[] = {"!= 0", "> 0", ">= 0", "in [-1, 1]"};
    for (const DomainCondition& c : list) out += "; " + sym_expr_to_text(*c.e) + " " + kinds[static_cast<int>(c.kind)];
    return out;
}

TEST(DomainConditions, CollectedFromTheTree) {
    const std::pair<const char*, const char*> cases[] = {
        {"1/x", "collected; x != 0"},
        {"sqrt(x) + log(x - 1)", "collected; x >= 0; x - 1 > 0; x - 1 != 0"},
        {"asin(x/2)", "collected; x/2 in [-1, 1]"},
        {"x^(1/3)", "collected"},  // an odd root needs nothing
        {"1/tan(x)", "collected; sin(x) != 0"},
        {"1/sec(x)", "collected"},
        {"tan(2x)", "collected; cos(2*x) != 0"},
        {"1/(x + sin(x))", "discontinuous"},  // a denominator that cannot be analysed
        {"sqrt(x + sin(x))", "undecided"},
        {"asin(2)", "discontinuous"},
        {"sqrt(-1 + x*0)", "discontinuous"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(conditions(text), expected) << text;
}

TEST(ContinuousOn, Verdicts) {
    const struct {
        const char* e;
        double a, b;
        const char* expected;
    } cases[] = {
        {"1/x", -1, 1, "Value(\"the function is not continuous (or not real) on the whole interval [-1, 1]\")"},
        {"sqrt(x)", 0, 1, "ok"},
        {"log(x)", 0, 1, "Value(\"the function is not continuous (or not real) on the whole interval [0, 1]\")"},
        {"asin(x/2)", -2, 2, "ok"},
        {"x^(1/3)", -1, 1, "ok"},
        {"1/(x + sin(x))", 1, 2,
         "Value(\"the function is not continuous (or not real) on the whole interval [1, 2]\")"},
        {"sqrt(x + sin(x))", 1, 2, "ok"},  // judged by 401 samples
        {"sqrt(x + sin(x))", -1, 2, "Value(\"the expression is not defined there (ValueError)\")"},
        {"x + y", 0, 1, "ok"},  // no condition arises
        {"sqrt(x + sin(x) + y)", 0, 1, "Value(\"unexpected variable y\")"},
        {"1/x", 2, 0.5, "ok"},
        {"1/x", 1e-07, -0.5,
         "Value(\"the function is not continuous (or not real) on the whole interval [-0.5, 1e-07]\")"},
        {"1/x", 0, 0, "Value(\"the function is not continuous (or not real) on the whole interval [0, 0]\")"},
        {"1/x", 1, NAN, "Value(\"not a finite number\")"},  // not the single point 1
        {"1/x", NAN, 1, "Value(\"not a finite number\")"},
        {"x", -INFINITY, 1, "Value(\"not a finite number\")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcome(calc_continuous_on(expr(c.e, {"x", "y"}), "x", c.a, c.b)), c.expected) << c.e;
}

}  // namespace
}  // namespace wy::test
