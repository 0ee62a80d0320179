// The engine's own exp, log, pow and their relatives: IEEE special values,
// the ends of the range, bits that must be the same on every machine, and
// accuracy against MPFR's correctly rounded values on seeded random arguments.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "py/math/pymath.hpp"

namespace wy {
namespace {

// Calls the soft_ functions directly, so range and domain problems show up as infinities and NaN.
// Tables of fixed cases are compared bit for bit, with any NaN accepted for a wanted NaN. The
// accuracy tests draw arguments from fixed seeds, get the correctly rounded double from
// MpfrReference and limit the largest distance that ulps() finds. bits() serves both approaches,
// as the exact comparison and as the basis of that distance.
uint64_t bits(double x) { return std::bit_cast<uint64_t>(x); }

// Same value and same sign of zero; any NaN matches NaN.
void expect_identical(double got, double want, const char* what, double x) {
    // NaN has many bit patterns, so comparing bits would reject valid ones. For other values the
    // bits are compared because == would accept 0.0 where -0.0 is wanted.
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << what << "(" << std::hexfloat << x << ") gave " << got;
    else
        EXPECT_EQ(bits(got), bits(want)) << what << "(" << std::hexfloat << x << ") gave " << got << " not " << want;
}

// name only labels a failure and fn is what gets called, so the two must be kept in step by hand.
struct Case1 {
    const char* name;
    double (*fn)(double);
    double x, want;
};

TEST(SoftFunctions, SpecialValuesAndRangeEnds) {
    // Tiny arguments must come back unchanged: for expm1(1e-20) the next term, x^2/2 = 5e-41, is
    // far below half an ulp. At the other end tanh(30) differs from 1 by about 1.8e-26, much less
    // than the spacing of doubles there, so exactly 1 is right. exp(-745.1332191019411) lies just
    // above half the smallest subnormal and therefore rounds up to it.
    const Case1 cases[] = {
        {"exp", soft_exp, 0.0, 1.0},
        {"exp", soft_exp, 710.0, INFINITY},
        {"exp", soft_exp, -1000.0, 0.0},
        {"exp", soft_exp, -INFINITY, 0.0},
        {"exp", soft_exp, INFINITY, INFINITY},
        {"exp", soft_exp, NAN, NAN},
        {"exp", soft_exp, 709.782712893384, 0x1.fffffffffff2ap1023},  // the largest finite results
        {"exp", soft_exp, -745.1332191019411, 0x1p-1074},              // the smallest subnormal
        {"log", soft_log, 1.0, 0.0},
        {"log", soft_log, 0.0, -INFINITY},
        {"log", soft_log, -0.0, -INFINITY},
        {"log", soft_log, -1.0, NAN},
        {"log", soft_log, INFINITY, INFINITY},
        {"log", soft_log, NAN, NAN},
        {"log", soft_log, 0x1p-1074, -0x1.74385446d71c3p9},  // subnormal, normalised first
        {"expm1", soft_expm1, 1e-20, 1e-20},
        {"expm1", soft_expm1, -0.0, -0.0},
        {"expm1", soft_expm1, -INFINITY, -1.0},
        {"expm1", soft_expm1, -40.0, -1.0},
        {"expm1", soft_expm1, 710.0, INFINITY},
        {"expm1", soft_expm1, 709.7, 0x1.d75ae7a50ee14p1023},
        {"log1p", soft_log1p, -1.0, -INFINITY},
        {"log1p", soft_log1p, -2.0, NAN},
        {"log1p", soft_log1p, 1e-20, 1e-20},
        {"log1p", soft_log1p, -0.0, -0.0},
        {"log1p", soft_log1p, INFINITY, INFINITY},
        {"log10", soft_log10, 1000.0, 3.0},
        {"log10", soft_log10, 1e-300, -300.0},
        {"log10", soft_log10, 0.0, -INFINITY},
        {"log10", soft_log10, -1.0, NAN},
        {"log10", soft_log10, INFINITY, INFINITY},
        {"log10", soft_log10, 0x1p-1074, -323.3062153431158},  // subnormal, scaled by 2^54 first
        {"sinh", soft_sinh, -0.0, -0.0},
        {"sinh", soft_sinh, 1e-30, 1e-30},
        {"sinh", soft_sinh, 711.0, INFINITY},
        {"sinh", soft_sinh, -INFINITY, -INFINITY},
        {"cosh", soft_cosh, 0.0, 1.0},
        {"cosh", soft_cosh, -711.0, INFINITY},
        {"cosh", soft_cosh, NAN, NAN},
        {"tanh", soft_tanh, 30.0, 1.0},  // exactly 1
        {"tanh", soft_tanh, -30.0, -1.0},
        {"tanh", soft_tanh, -0.0, -0.0},
        {"tanh", soft_tanh, -INFINITY, -1.0},
        {"tanh", soft_tanh, NAN, NAN},
    };
    for (const Case1& c : cases) expect_identical(c.fn(c.x), c.want, c.name, c.x);

    // Past log(DBL_MAX) sinh and cosh square exp(|x|/2) and stay finite up to
    // the overflow threshold.
    EXPECT_TRUE(std::isfinite(soft_sinh(710.4758600739439)));
    // exp(710.4758600739439) would be about twice the largest double, yet cosh is half of that and
    // still fits. exp of half the argument is about 1.9e154, whose square also overflows unless
    // one factor is halved first.
    EXPECT_TRUE(std::isfinite(soft_cosh(-710.4758600739439)));
    // The very next double is already past the threshold, so this pair of checks fixes the limit
    // exactly.
    EXPECT_EQ(soft_cosh(std::nextafter(710.4758600739439, INFINITY)), INFINITY);
}

struct Case2 {
    double x, y, want;
};

TEST(SoftFunctions, PowFollowsIeeeSpecialCases) {
    // An exponent of zero gives 1 even for a NaN base, and a base of 1 gives 1 even for a NaN
    // exponent. Odd integral exponents keep the sign of a negative base, zero and infinity
    // included: (-0.0)^3 is -0.0 but (-0.0)^2 is 0.0. 1.0000000000000002^(2^-70) differs from 1 by
    // about 2^-122 and must round to 1.
    const Case2 cases[] = {
        {-8.0, 3.0, -512.0},  // negative base, odd integral exponent
        {-8.0, 0.5, NAN},
        {NAN, 0.0, 1.0},
        {NAN, -0.0, 1.0},
        {1.0, NAN, 1.0},
        {-1.0, INFINITY, 1.0},
        {-1.0, -INFINITY, 1.0},
        {0.0, -1.0, INFINITY},
        {-0.0, -1.0, -INFINITY},
        {-0.0, 3.0, -0.0},
        {-0.0, 2.0, 0.0},
        {0.5, INFINITY, 0.0},
        {0.5, -INFINITY, INFINITY},
        {2.0, -INFINITY, 0.0},
        {-INFINITY, 3.0, -INFINITY},
        {-INFINITY, -3.0, -0.0},
        {2.0, 1e10, INFINITY},
        {-2.0, 1025.0, -INFINITY},
        {2.0, -1074.0, 0x1p-1074},
        {2.0, -1075.0, 0.0},  // exactly half the smallest subnormal: ties to even
        {-2.0, -1073.0, -0x1p-1073},
        {0x1p-1074, 0.5, 0x1p-537},  // subnormal base
        {1.0000000000000002, 0x1p-70, 1.0},
        {10.0, 308.0, 1e308},
    };
    for (const Case2& c : cases) {
        double got = soft_pow(c.x, c.y);
        if (std::isnan(c.want))
            EXPECT_TRUE(std::isnan(got)) << c.x << " ** " << c.y;
        else
            EXPECT_EQ(bits(got), bits(c.want)) << std::hexfloat << c.x << " ** " << c.y << " gave " << got;
    }
}

// Results pinned to their bits: a change in a table, a constant or the
// fused multiply-add shows up here first.
TEST(SoftFunctions, PinnedBits) {
    // No tolerance applies here: a result that moves by one ulp fails, even if it would still pass
    // the accuracy tests below.
    EXPECT_EQ(bits(soft_exp(1.0)), bits(0x1.5bf0a8b145769p+1));
    EXPECT_EQ(bits(soft_exp(-0.5)), bits(0x1.368b2fc6f960ap-1));
    EXPECT_EQ(bits(soft_log(10.0)), bits(0x1.26bb1bbb55516p+1));
    EXPECT_EQ(bits(soft_log(0.75)), bits(-0x1.269621134db92p-2));
    EXPECT_EQ(bits(soft_pow(2.0, 0.5)), bits(0x1.6a09e667f3bcdp+0));
}

// ---- accuracy against MPFR ----

class MpfrReference {
public:
    // The exponent range is MPFR state outside this object, so the old limits are saved before
    // they are changed and the destructor puts them back for later users. MPFR's significand lies
    // in [1/2, 1), so the smallest subnormal 2^-1074 is 1/2 * 2^-1073, hence emin -1073, and the
    // largest double lies just below 2^1024, hence emax 1024.
    MpfrReference() {
        saved_emin_ = mpfr_get_emin();
        saved_emax_ = mpfr_get_emax();
        mpfr_set_emin(-1073);  // round exactly like a double, subnormals included
        mpfr_set_emax(1024);
        mpfr_inits2(53, x_, y_, r_, static_cast<mpfr_ptr>(nullptr));
    }
    ~MpfrReference() {
        mpfr_clears(x_, y_, r_, static_cast<mpfr_ptr>(nullptr));
        mpfr_set_emin(saved_emin_);
        mpfr_set_emax(saved_emax_);
    }
    // f returns MPFR's ternary value, which tells whether r_ was rounded up, down or not at all.
    // It must go to finish() together with the r_ it belongs to.
    double unary(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x) {
        mpfr_set_d(x_, x, MPFR_RNDN);
        return finish(f(r_, x_, MPFR_RNDN));
    }
    double pow(double x, double y) {
        mpfr_set_d(x_, x, MPFR_RNDN);
        mpfr_set_d(y_, y, MPFR_RNDN);
        return finish(mpfr_pow(r_, x_, y_, MPFR_RNDN));
    }

private:
    // Subnormals have fewer than 53 bits, so r_ may need a second rounding, and t lets MPFR make
    // the two act as one. Say the exact value is just below 1.5 * 2^-1074 and was first rounded up
    // to it: ties-to-even alone would then give 2 * 2^-1074, but t shows the earlier step and the
    // result is 2^-1074.
    double finish(int t) {
        mpfr_subnormalize(r_, t, MPFR_RNDN);
        return mpfr_get_d(r_, MPFR_RNDN);
    }
    mpfr_exp_t saved_emin_, saved_emax_;
    mpfr_t x_, y_, r_;
};

// Distance in ulps between two finite doubles.
double ulps(double a, double b) {
    // Turns the bits into an integer that grows with the value, so neighbouring doubles differ by
    // 1, even across a power of two. A negative double reads as INT64_MIN plus its magnitude bits,
    // and the subtraction leaves minus that magnitude. Both zeros map to 0, and 2^-1074 and
    // -2^-1074 map to 1 and -1, two ulps apart.
    auto key = [](double x) {
        auto i = static_cast<int64_t>(bits(x));
        return i < 0 ? INT64_MIN - i : i;
    };
    return std::fabs(static_cast<double>(key(a) - key(b)));
}

// soft and reference must be the same mathematical function. A function may have several rows, so
// that ranges handled differently get their own samples and limit.
struct Accuracy {
    const char* name;
    double (*soft)(double);
    int (*reference)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    double lo, hi;      // arguments drawn uniformly from [lo, hi)
    double max_ulps;
};

TEST(SoftFunctions, WithinAnUlpOfTheCorrectlyRoundedValue) {
    const Accuracy cases[] = {
        {"exp", soft_exp, mpfr_exp, -745.0, 709.78, 1},
        {"exp", soft_exp, mpfr_exp, -0.01, 0.01, 1},
        {"log", soft_log, mpfr_log, 0.9, 1.1, 1},  // the polynomial about 1
        {"log", soft_log, mpfr_log, 1e-300, 1e300, 1},
        {"log10", soft_log10, mpfr_log10, 1e-300, 1e300, 1},
        {"log10", soft_log10, mpfr_log10, 0.5, 2.0, 2},  // log(x)·log10(e) rounds twice near 1
        {"expm1", soft_expm1, mpfr_expm1, -1.0, 1.0, 1},
        {"expm1", soft_expm1, mpfr_expm1, -40.0, 709.0, 1},
        {"log1p", soft_log1p, mpfr_log1p, -0.99, 1.0, 1},
        {"log1p", soft_log1p, mpfr_log1p, 1.0, 1e300, 1},
        {"sinh", soft_sinh, mpfr_sinh, -30.0, 30.0, 2},
        {"cosh", soft_cosh, mpfr_cosh, -30.0, 30.0, 2},
        {"tanh", soft_tanh, mpfr_tanh, -5.0, 5.0, 2},
    };
    MpfrReference ref;
    // The rows share one generator, so adding, removing or reordering a row changes the arguments
    // drawn for the rows after it.
    std::mt19937_64 rng(777);
    for (const Accuracy& c : cases) {
        std::uniform_real_distribution<double> arg(c.lo, c.hi);
        double worst = 0;
        for (int i = 0; i < 20000; ++i) {
            double x = arg(rng);
            // The reference rounds subnormal results as a double does, so exp arguments down to
            // -745 can be held to the same limit as the rest.
            worst = std::max(worst, ulps(c.soft(x), ref.unary(c.reference, x)));
        }
        EXPECT_LE(worst, c.max_ulps) << c.name << " on [" << c.lo << ", " << c.hi << ")";
    }
}

TEST(SoftFunctions, PowWithinAnUlpOfTheCorrectlyRoundedValue) {
    MpfrReference ref;
    std::mt19937_64 rng(4242);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    double worst = 0;
    for (int i = 0; i < 40000; ++i) {
        // x lies between 2^-30 and 2^30 and |y| is at most 30, so results stay within 2^-900 and
        // 2^900, clear of overflow and subnormals. The accuracy of std::exp2 does not matter,
        // because both sides receive the same x.
        double x = std::exp2(-30.0 + 60.0 * unit(rng));
        double y = (unit(rng) - 0.5) * 60.0;
        if (i % 2) {  // a negative base with an integral exponent
            x = -x;
            // A negative base with a fractional exponent gives NaN, which has no meaningful
            // distance in ulps.
            y = std::round(y);
        }
        worst = std::max(worst, ulps(soft_pow(x, y), ref.pow(x, y)));
    }
    EXPECT_LE(worst, 1);
}

}  // namespace
}  // namespace wy
