// Limits at infinity read off the series expansion, and the failures that
// reach the caller unchanged.
#include <gtest/gtest.h>

#include "series_support.hpp"

namespace wy::test {
namespace {

std::string limit(const char* text) {
    Modelled<LimitAtInfinity> r = series_limit_at_infinity(expr(text), "x");
    if (!r.ok()) return not_modelled_text(r.error());
    switch (r.value().kind) {
        case LimitKind::Value: return sym_expr_to_text(*r.value().value);
        case LimitKind::Unbounded: return "Unbounded";
        case LimitKind::Oscillating: return "Oscillating";
    }
    return "?";
}

TEST(LimitAtInfinity, Cases) {
    const std::pair<const char*, const char*> cases[] = {
        {"1/x", "0"},
        {"x^2", "Unbounded"},
        {"-exp(x)", "Unbounded"},  // no sign is reported
        {"(2x + 1)/(x + 3)", "2"},
        {"sqrt(x^2 + 1) - x", "0"},
        {"(x + 1)^2 - x^2 - 2x", "1"},
        {"sin(x)", "Oscillating"},
        {"x*sin(x)", "Oscillating"},
        {"sin(x)/x", "0"},  // bounded oscillation times a vanishing series
        {"exp(-x)", "0"},
        {"2^x", "Unbounded"},
        {"atan(x)", "pi/2"},
        {"(1 + 1/x)^x", "E"},
        {"x^(101/100)*exp(-x)", "0"},
        {"x^(101/100)/x^2", "0"},
        {"x^(101/100)/x", "Unbounded"},
        {"log(x)", "NotModelled(\"a logarithm of a power of t\")"},
        {"x^x", "NotModelled(\"a logarithm of a power of t\")"},  // before the exponent is expanded
        {"a*x", "NotModelled(\"a coefficient is not decidably zero or nonzero\")"},
        // growth rates of exponentials are not compared
        {"exp(x) - exp(2x)", "NotModelled(\"exponentially large terms of opposite sign\")"},
        {"exp(x) + x^2*exp(x)", "Unbounded"},
        {"log(2) + 3", "log(2) + 3"},  // constant: the expression itself
    };
    for (const auto& [e, expected] : cases) EXPECT_EQ(limit(e), expected) << e;
}

TEST(LimitAtInfinity, ExpansionOfARootDifference) {
    const Series x = series_single(mpq_class(-1), sym_integer(1));
    EXPECT_EQ(text(series_expand(expr("sqrt(x^2 + 1) - x"), "x", x)), "{1: 1/2, 3: -1/8, 5: 1/16} O(7)");
}

TEST(LimitAtInfinity, ConstantsStayAsTheyAre) {
    ExprRef undefined = sym_add2(sym_zoo(), sym_integer(1));
    Modelled<LimitAtInfinity> r = series_limit_at_infinity(undefined, "x");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(sym_expr_to_text(*r.value().value), sym_expr_to_text(*undefined));
}

TEST(LimitAtInfinity, CancellationBeyondTheKeptOrder) {
    // sqrt(1 + t^12) - 1 is known only to O(t^8), the product window of its
    // constant term, so its t^12 term is lost and x^20 times it is O(t^-12).
    Modelled<LimitAtInfinity> r = series_limit_at_infinity(expr("x^20*(sqrt(1 + x^(-12)) - 1)"), "x");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().reason, "the leading term cancels beyond the kept order");
}

}  // namespace
}  // namespace wy::test
