// The software fused multiply-add must be the correctly rounded one. The C
// library's fma is correctly rounded (in hardware or in software), so it is
// the reference here; the engine never calls it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "py/math/pymath.hpp"

namespace wy {
namespace {

uint64_t bits(double x) { return std::bit_cast<uint64_t>(x); }

void expect_same_as_reference(double a, double b, double c) {
    double want = std::fma(a, b, c);
    double got = soft_fma(a, b, c);
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << std::hexfloat << a << " " << b << " " << c;
    } else {
        EXPECT_EQ(bits(got), bits(want)) << std::hexfloat << a << " * " << b << " + " << c << " gave " << got
                                         << " not " << want;
    }
}

struct FmaCase {
    double a, b, c, want;
};

TEST(SoftFma, CasesWhereOneRoundingDiffersFromTwo) {
    const FmaCase cases[] = {
        // (1 + 2^-52)^2 - 1 - 2^-51: the 2^-104 term survives only when fused
        {1 + 0x1p-52, 1 + 0x1p-52, -(1 + 0x1p-51), 0x1p-104},
        // the exact error of a product
        {0.1, 10.0, -1.0, 0x1p-54},
        // exact cancellation is +0, a zero product keeps IEEE's zero sign rules
        {2.0, 3.0, -6.0, 0.0},
        {-0.0, 1.0, -0.0, -0.0},
        {0.0, -1.0, 0.0, 0.0},
        // a product beyond the double range brought back by the addend
        {0x1p1000, 0x1.8p24, -0x1.fffffffffffffp1023, 0x1.0000000000001p1023},
        // a finite product must not turn an infinite addend into NaN
        {0x1p1000, 0x1p1000, -INFINITY, -INFINITY},
        // ties to even in the subnormal range: 2^-1075 + 2^-1076·... rounds once
        {0x1p-538, 0x1p-538, 0x1p-1074, 0x1p-1074},
        {0x1p-537, 0x1.8p-538, 0.0, 0x1p-1074},
        // the largest finite result and the first overflow
        {0x1.fffffffffffffp1023, 1.0, 0x1p970 - 0x1p969, 0x1.fffffffffffffp1023},
        {0x1.fffffffffffffp1023, 1.0, 0x1p970, INFINITY},
    };
    for (const FmaCase& t : cases) {
        double got = soft_fma(t.a, t.b, t.c);
        EXPECT_EQ(bits(got), bits(t.want)) << std::hexfloat << t.a << " * " << t.b << " + " << t.c << " gave " << got;
        expect_same_as_reference(t.a, t.b, t.c);
    }
}

TEST(SoftFma, SpecialOperandsFollowIeee) {
    EXPECT_TRUE(std::isnan(soft_fma(INFINITY, 0.0, 1.0)));
    EXPECT_TRUE(std::isnan(soft_fma(INFINITY, 1.0, -INFINITY)));
    EXPECT_TRUE(std::isnan(soft_fma(NAN, 1.0, 1.0)));
    EXPECT_TRUE(std::isnan(soft_fma(1.0, 1.0, NAN)));
    EXPECT_EQ(soft_fma(INFINITY, -2.0, 1.0), -INFINITY);
    EXPECT_EQ(soft_fma(1.0, 1.0, INFINITY), INFINITY);
}

// Random operands of every size, and operands built to cancel: the product's
// high half nearly equal to the addend, where the rounding of the exact sum
// is most delicate.
TEST(SoftFma, MatchesTheCorrectlyRoundedReferenceOnRandomOperands) {
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 200000; ++i) {
        double a = std::bit_cast<double>(rng());
        double b = std::bit_cast<double>(rng());
        double c = std::bit_cast<double>(rng());
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) continue;
        expect_same_as_reference(a, b, c);
    }
    std::uniform_int_distribution<int> exponent(-1100, 1000);
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    for (int i = 0; i < 200000; ++i) {
        double a = std::ldexp(unit(rng), exponent(rng) / 2);
        double b = std::ldexp(unit(rng), exponent(rng) / 2);
        double p = a * b;
        // the rounded product, nudged by a few ulps and sometimes its sign flipped
        double c = -std::nextafter(p, (i & 1) ? INFINITY : 0.0) * ((i % 3 == 0) ? -1.0 : 1.0);
        if (i % 5 == 0) c = std::ldexp(c, static_cast<int>(rng() % 120) - 60);
        if (!std::isfinite(p) || !std::isfinite(c)) continue;
        expect_same_as_reference(a, b, c);
        expect_same_as_reference(-a, b, c);
    }
}

}  // namespace
}  // namespace wy
