// Powers, compositions and functions of series values, with the reasons the
// engine stops.
#include <gtest/gtest.h>

#include "series_support.hpp"

namespace wy::test {
namespace {

// The series of x itself, t^-1 with no order term, so it is exact and grows without bound as t
// goes to 0.
const SeriesValue kX = T({{-1, 1}});

// mpq_class does not reduce a fraction built from two numbers, and GMP compares and computes
// correctly only on reduced ones, so p/q must be given in lowest terms with q positive.
mpq_class Q(long p, long q) { return mpq_class(p, q); }

// A power keeps eight orders past its own leading exponent: x^2 leads with -2 and is cut at -2 + 8
// = 6, x^(1/2) at -1/2 + 8 = 15/2. A series that is only a bound has its order multiplied instead,
// so O(t^2) cubed is O(t^6). Negative bases pass for integer exponents, where parity settles the
// sign, and are refused for fractional ones.
TEST(SeriesFunctions, Powers) {
    const SeriesValue large_down = SeriesValue::exp_large(-1);
    const struct {
        SeriesValue v;
        mpq_class p;
        const char* expected;
    } cases[] = {
        {kX, 2, "{-2: 1} O(6)"},
        {kX, Q(1, 2), "{-1/2: 1} O(15/2)"},
        {T({{-1, -1}}), Q(1, 2), "NotModelled(\"a fractional power of a negative leading coefficient\")"},
        {T({{-1, -1}}), 3, "{-3: -1} O(5)"},
        {large_down, 2, "ExpLarge(+1)"},
        {large_down, 3, "ExpLarge(-1)"},
        {large_down, Q(1, 2), "NotModelled(\"a fractional power of a large negative value\")"},
        {large_down, -1, "ExpSmall"},
        {SeriesValue::exp_small(), -2, "NotModelled(\"a negative power of an exponentially small value\")"},
        {SeriesValue::oscillating(), 2, "NotModelled(\"a power of an oscillating value\")"},
        {T({}, 2), 3, "{} O(6)"},
        {T({}, 2), -1, "NotModelled(\"a negative power of a vanishing series\")"},
        {T({Term(mpq_class(0), expr("-pi"))}), Q(1, 3),
         "NotModelled(\"a fractional power of a negative leading coefficient\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(series_pow(c.v, c.p)), c.expected) << c.expected;
}

// log(2 + t) splits into log(2) + log(1 + t/2), which gives 1/2, -1/8, 1/24 and so on. For exp the
// growing term decides alone: -1/t + 5 is ExpSmall whatever the constant. An argument of O(t^2)
// still yields 1 + O(t^2), but one of O(1) could hide a constant, so the factor it contributes is
// unknown and the call refuses.
TEST(SeriesFunctions, LogAndExp) {
    const struct {
        bool log;
        SeriesValue v;
        const char* expected;
    } cases[] = {
        {true, kX, "NotModelled(\"a logarithm of a power of t\")"},
        {true, T({{0, 2}, {1, 1}}),
         "{0: log(2), 1: 1/2, 2: -1/8, 3: 1/24, 4: -1/64, 5: 1/160, 6: -1/384, 7: 1/896, 8: -1/2048} O(9)"},
        {true, T({{0, -2}}), "NotModelled(\"a logarithm of a non-positive value\")"},
        {true, SeriesValue::exp_large(1), "NotModelled(\"a logarithm of an exponentially large value\")"},
        {true, SeriesValue::exp_small(), "NotModelled(\"a logarithm of this value\")"},
        {false, kX, "ExpLarge(+1)"},
        {false, T({{-1, -1}, {0, 5}}), "ExpSmall"},
        {false, T({}, 0), "NotModelled(\"an exponent known only to a non-positive order\")"},
        {false, T({}, 2), "{0: 1} O(2)"},
        {false, SeriesValue::exp_large(1), "NotModelled(\"an exponential of an exponentially large value\")"},
        {false, SeriesValue::exp_small(), "{0: 1}"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(c.log ? series_log(c.v) : series_exp(c.v)), c.expected) << c.expected;
    // e·(1 + t + t²/2 + ...)
    Modelled<SeriesValue> e = series_exp(T({{0, 1}, {1, 1}}));
    ASSERT_TRUE(e.ok());
    // There is no t^8 term: the result stops at O(8), which matches the cut of a product whose two
    // factors both lead with t^0, 0 + 0 + 8.
    EXPECT_EQ(text(e), "{0: E, 1: E, 2: E/2, 3: E/6, 4: E/24, 5: E/120, 6: E/720, 7: E/5040} O(8)");
}

// Large arguments work only where the function has a limit, oscillates or grows exponentially, so
// atan and tanh saturate while tan is refused. An exponentially small argument acts as zero,
// giving 1 for cos and the exact zero for sin, but Abs has a corner there and refuses it. On a
// series Abs goes by the sign of the leading coefficient, so -3t becomes 3t.
TEST(SeriesFunctions, FunctionsByKind) {
    const struct {
        FuncKind f;
        SeriesValue v;
        const char* expected;
    } cases[] = {
        {FuncKind::Sin, kX, "Oscillating"},
        {FuncKind::Sin, SeriesValue::oscillating(), "NotModelled(\"a function of an oscillating value\")"},
        {FuncKind::Abs, SeriesValue::oscillating(), "Oscillating"},
        {FuncKind::Atan, SeriesValue::exp_large(-1), "{0: -pi/2}"},
        {FuncKind::Atan, kX, "{0: pi/2, 1: -1, 3: 1/3, 5: -1/5, 7: 1/7} O(9)"},
        {FuncKind::Tan, kX, "NotModelled(\"this function of a growing argument\")"},
        {FuncKind::Tan, SeriesValue::exp_large(1), "NotModelled(\"this function of an exponentially large argument\")"},
        {FuncKind::Cos, SeriesValue::exp_small(), "{0: 1}"},
        {FuncKind::Sin, SeriesValue::exp_small(), "{}"},
        {FuncKind::Abs, SeriesValue::exp_small(), "NotModelled(\"a function evaluated where it is not analytic\")"},
        {FuncKind::Abs, T({{1, -3}}), "{1: 3}"},
        {FuncKind::Abs, T({}, 2), "NotModelled(\"Abs of a vanishing value\")"},
        {FuncKind::Abs, T({}, 0), "NotModelled(\"an argument known only to a non-positive order\")"},
        {FuncKind::Abs, T({{-1, -1}}), "{-1: 1}"},
        {FuncKind::Tanh, T({{-2, -1}}), "{0: -1}"},
        {FuncKind::Cosh, SeriesValue::exp_large(-1), "ExpLarge(+1)"},
        {FuncKind::Log, SeriesValue::exp_large(-1), "NotModelled(\"a logarithm of this value\")"},
        {FuncKind::Sin, T({{1, 1}}), "{1: 1, 3: -1/6, 5: 1/120, 7: -1/5040} O(9)"},
        {FuncKind::Acos, T({Term(mpq_class(0), sym_integer(1)), Term(mpq_class(1), sym_integer(1))}),
         "NotModelled(\"a function evaluated where it is not analytic\")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(series_func(c.f, c.v)), c.expected) << sym_func_name(c.f) << " " << c.expected;
}

TEST(SeriesFunctions, CompositionTakesBoundedPowers) {
    unsigned long calls = 0;
    // Each coefficient is 1, so the composition is the geometric series 1 + u + u^2 + ..., and the
    // counter shows how many coefficients were requested.
    CoefficientGenerator counting = [&](unsigned long) {
        ++calls;
        return sym_integer(1);
    };
    // u = t²: N = 4, so the powers u .. u^5; the first power's window sets the order.
    Modelled<Series> r = series_compose(counting, S({{2, 1}}));
    EXPECT_EQ(text(r), "{0: 1, 2: 1, 4: 1, 6: 1, 8: 1} O(10)");
    // a_0 plus one coefficient for each of the five powers; u^5 = t^10 lies at the order and
    // leaves no term.
    EXPECT_EQ(calls, 6u);
    calls = 0;
    ASSERT_TRUE(series_compose(counting, S({Term(Q(1, 100), sym_integer(1))})).ok());
    // Reaching t^8 in steps of 1/100 would take 800 powers, so the number of powers is capped.
    EXPECT_EQ(calls, 66u);  // a_0, then 65 powers
    // With a constant term in u, every power would add to the coefficient of t^0 and no finite
    // number of them would settle it.
    EXPECT_EQ(text(series_compose(counting, S({{0, 1}}))),
              "NotModelled(\"a composition with a term that does not vanish\")");
}

}  // namespace
}  // namespace wy::test
