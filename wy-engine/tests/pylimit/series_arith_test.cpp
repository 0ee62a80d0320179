// Sums and products of series and of the four kinds of series values, and the
// normalisation that refuses coefficients it cannot decide.
#include <gtest/gtest.h>

#include "series_support.hpp"

namespace wy::test {
namespace {

TEST(SeriesArith, ProductsCutAtTheWindow) {
    Series x = S({{-1, 1}});
    EXPECT_EQ(text(series_mul_terms(x, x)), "{-2: 1} O(6)");  // -1 + -1 + 8
    // The exact zero times a series knows only a bound, not zero.
    EXPECT_EQ(text(series_mul_terms(Series{}, x)), "{} O(0)");
    // An order propagates: O(t^3) times t^-1 is O(t^2).
    EXPECT_EQ(text(series_mul_terms(S({{0, 1}, {1, 1}}, 3), x)), "{-1: 1, 0: 1} O(2)");
}

TEST(SeriesArith, SumsMergeAndCut) {
    EXPECT_EQ(text(series_add(S({{-1, 1}, {0, 2}}), S({{-1, -1}}))), "{0: 2}");
    EXPECT_EQ(text(series_add(S({{0, 1}}, 3), S({{4, 1}}, 5))), "{0: 1} O(3)");
}

TEST(SeriesArith, NormalisationRefusesWhatItCannotDecide) {
    // cos of a number beyond the double range evaluates to NaN.
    const ExprRef nan_value = sym_func(FuncKind::Cos, sym_number(mpq_class(mpz_class(1) << 1100)));
    const std::pair<ExprRef, const char*> cases[] = {
        {expr("pi/10**30"), "NotModelled(\"a coefficient is not decidably zero or nonzero\")"},  // inside the band
        {expr("a"), "NotModelled(\"a coefficient is not decidably zero or nonzero\")"},          // a free parameter
        {nan_value, "NotModelled(\"a coefficient is not a number\")"},
        {expr("log(2)"), "{0: log(2)}"},
    };
    for (const auto& [coefficient, expected] : cases)
        EXPECT_EQ(text(series_normalise(S({Term(mpq_class(0), coefficient)}))), expected) << expected;
    // Terms at or beyond the order go without a check.
    EXPECT_EQ(text(series_normalise(S({{0, 1}, Term(mpq_class(2), expr("a"))}, 2))), "{0: 1} O(2)");
}

TEST(SeriesArith, SumRule) {
    const SeriesValue large_up = SeriesValue::exp_large(1), large_down = SeriesValue::exp_large(-1);
    const SeriesValue small = SeriesValue::exp_small(), osc = SeriesValue::oscillating();
    const struct {
        SeriesValue a, b;
        const char* expected;
    } cases[] = {
        {large_up, large_down, "NotModelled(\"exponentially large terms of opposite sign\")"},
        {large_up, large_up, "ExpLarge(+1)"},
        {T({{-1, 1}}), osc, "{-1: 1}"},  // growth outweighs an oscillation
        {T({{0, 1}}), osc, "Oscillating"},
        {osc, T({{-2, 3}}), "{-2: 3}"},
        {small, T({}), "ExpSmall"},
        {small, T({{0, 3}}), "{0: 3}"},
        {T({}, 2), small, "{} O(2)"},  // a bound is not the exact zero
        {T({{1, 1}}), large_down, "ExpLarge(-1)"},
        {osc, large_up, "ExpLarge(+1)"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(series_add_value(c.a, c.b)), c.expected) << c.expected;
}

TEST(SeriesArith, ProductRule) {
    const SeriesValue large_up = SeriesValue::exp_large(1), large_down = SeriesValue::exp_large(-1);
    const SeriesValue small = SeriesValue::exp_small(), osc = SeriesValue::oscillating();
    const struct {
        SeriesValue a, b;
        const char* expected;
    } cases[] = {
        {T({{-2, 5}}), large_down, "ExpLarge(-1)"},
        {T({{1, -2}}), large_down, "ExpLarge(+1)"},  // the leading exponent plays no part
        {T({{2, 1}}), osc, "{} O(2)"},
        {T({{0, 1}}), osc, "Oscillating"},
        {T({}), osc, "{}"},
        {T({}, 1), osc, "Oscillating"},
        {small, large_up, "NotModelled(\"exponentially large times exponentially small\")"},
        {T({}, 3), large_up, "NotModelled(\"an exponentially large factor times a vanishing series\")"},
        {T({}), large_up, "{}"},
        {T({}), small, "{}"},
        {large_down, large_down, "ExpLarge(+1)"},
        {osc, small, "ExpSmall"},
        {T({Term(mpq_class(0), expr("pi/10**30"))}), large_up,
         "NotModelled(\"the sign of a coefficient is not decidable\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(series_mul(c.a, c.b)), c.expected) << c.expected;
}

}  // namespace
}  // namespace wy::test
