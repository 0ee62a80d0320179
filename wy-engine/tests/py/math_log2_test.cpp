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

// Values of the published routine (glibc's log2 on x86-64, whose main path is
// the same code with the same tables), several of which an ulp-accurate but
// different algorithm misses by one ulp.
TEST(MathLog2, TheBitsOfThePublishedRoutine) {
    const struct {
        double x, want;
    } kCases[] = {
        {0x1.952061784e1dap+4, 0x1.2a61f412a4e09p+2},   {0x1.28513dd1e5a72p-2, -0x1.c9fbf3599e824p+0},
        {0x1.2f1e605b8d33ep-2, -0x1.c19a54b955ed8p+0},  {0x1.699e0031c301p+53, 0x1.abfc8ee89d9fp+5},
        {0x1.5045763a47c36p+0, 0x1.92ecf1a5e7d86p-2},   {0x1.411212b2ae495p+23, 0x1.753a5acb999cap+4},
        {0x1.40a2d3562b359p+85, 0x1.554c967a0b1e5p+6},  {0x1.bb94e5d259b58p-10, -0x1.269f4968b24c9p+3},
        {0x1.7c4d7ec49ad9fp-1, -0x1.b74a9d559d034p-2},  {0x0.0000000000018p-1022, -0x1.0b5a8ff971811p+10},  // subnormal
    };
    for (const auto& c : kCases) EXPECT_EQ(math_log2_dd(c.x), c.want) << std::hexfloat << c.x;
}

// Close to 1 a separate polynomial takes over; its results stay within an ulp too.
TEST(MathLog2, NearOneWithinAnUlp) {
    std::mt19937_64 rng(4242);
    mpfr_t x;
    mpfr_init2(x, 53);
    for (int i = 0; i < 20000; ++i) {
        double v = 1 + std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), -static_cast<int>(rng() % 50) - 5);
        mpfr_set_d(x, v, MPFR_RNDN);
        mpfr_log2(x, x, MPFR_RNDN);
        double want = mpfr_get_d(x, MPFR_RNDN), got = math_log2_dd(v);
        ASSERT_LE(std::fabs(got - want), std::nextafter(std::fabs(want), INFINITY) - std::fabs(want)) << std::hexfloat << v;
    }
    mpfr_clear(x);
}
