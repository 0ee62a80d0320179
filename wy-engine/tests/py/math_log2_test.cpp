// The engine's own base-2 logarithm: special values, exact powers of two, and
// agreement with the correctly rounded value.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <random>

#include "py/math/pymath.hpp"

using namespace wy;

TEST(MathLog2, SpecialValuesAndPowersOfTwo) {
    EXPECT_EQ(math_log2_dd(1.0), 0.0);
    EXPECT_EQ(math_log2_dd(0.0), -INFINITY);
    EXPECT_EQ(math_log2_dd(-0.0), -INFINITY);
    EXPECT_TRUE(std::isnan(math_log2_dd(-1.0)));
    EXPECT_TRUE(std::isnan(math_log2_dd(NAN)));
    EXPECT_EQ(math_log2_dd(INFINITY), INFINITY);
    for (int k = -1074; k <= 1023; k += 37) EXPECT_EQ(math_log2_dd(std::ldexp(1.0, k)), k) << k;
}

TEST(MathLog2, WithinAnUlpOfTheCorrectlyRoundedValue) {
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    std::uniform_int_distribution<int> exponent(-60, 60);
    mpfr_t x;
    mpfr_init2(x, 53);
    for (int i = 0; i < 20000; ++i) {
        double v = std::ldexp(mantissa(rng), exponent(rng));
        mpfr_set_d(x, v, MPFR_RNDN);
        mpfr_log2(x, x, MPFR_RNDN);
        double want = mpfr_get_d(x, MPFR_RNDN), got = math_log2_dd(v);
        ASSERT_LE(std::fabs(got - want), std::nextafter(std::fabs(want), INFINITY) - std::fabs(want)) << v;
    }
    mpfr_clear(x);
}
