// The own exponential, sine and cosine: agreement with the library's correctly
// rounded values over seeded random arguments at many precisions (on both the
// 256-bit and the arbitrary-size road), the cancellation guard, the large
// multiples of π/2, and the arguments left to the library.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "mpf_support.hpp"
#include "pympf/fixed_const_cache.hpp"
#include "pympf/kernels.hpp"
#include "pympf/precision.hpp"
#include "pympf/series.hpp"

namespace wy {
namespace {

enum class Fn { Exp, Sin, Cos };

const char* name(Fn f) { return f == Fn::Exp ? "exp" : f == Fn::Sin ? "sin" : "cos"; }

std::optional<MpNumber> fixed(Fn f, mpfr_srcptr x, mpfr_prec_t p) {
    MpConstBorrow cache;
    if (f == Fn::Exp) return mpf_exp_fixed(x, p, cache);
    return mpf_sin_cos_fixed(x, p, cache, f == Fn::Cos);
}

MpNumber library(Fn f, mpfr_srcptr x, mpfr_prec_t p) {
    MpNumber r(p);
    if (f == Fn::Exp) mpfr_exp(r.get(), x, MPFR_RNDN);
    else if (f == Fn::Sin) mpfr_sin(r.get(), x, MPFR_RNDN);
    else mpfr_cos(r.get(), x, MPFR_RNDN);
    return r;
}

std::string text(mpfr_srcptr x) {
    char* s = nullptr;
    mpfr_asprintf(&s, "%.40Rg", x);
    std::string t(s);
    mpfr_free_str(s);
    return t;
}

// A p-bit number with random mantissa bits, sign, and binary exponent in [lo, hi].
MpNumber random_arg(std::mt19937_64& rng, mpfr_prec_t p, int lo, int hi) {
    MpNumber x(p);
    mpz_class m = 0;
    for (mpfr_prec_t done = 0; done < p; done += 64) m = (m << 64) + static_cast<unsigned long>(rng());
    mpfr_set_z(x.get(), m.get_mpz_t(), MPFR_RNDN);  // rounds to p bits
    int e = std::uniform_int_distribution<int>(lo, hi)(rng);
    mpfr_set_exp(x.get(), e);
    if (rng() & 1) mpfr_neg(x.get(), x.get(), MPFR_RNDN);
    return x;
}

// The p-bit number nearest to n·π/2 plus a small random offset, the arguments
// whose reduced value cancels most.
MpNumber near_half_pi_multiple(std::mt19937_64& rng, mpfr_prec_t p, int64_t n) {
    MpNumber big(p + 200), x(p);
    mpfr_const_pi(big.get(), MPFR_RNDN);
    mpfr_mul_si(big.get(), big.get(), n, MPFR_RNDN);
    mpfr_div_2ui(big.get(), big.get(), 1, MPFR_RNDN);
    mpfr_set(x.get(), big.get(), MPFR_RNDN);
    int shift = std::uniform_int_distribution<int>(0, static_cast<int>(p) + 20)(rng);
    if (shift <= static_cast<int>(p)) {
        MpNumber offset(64);
        mpfr_set_si_2exp(offset.get(), static_cast<long>(rng() % 2001) - 1000, -shift - 10, MPFR_RNDN);
        mpfr_add(x.get(), x.get(), offset.get(), MPFR_RNDN);
    }
    return x;
}

// Every precision family of the kernels: tiny, around a double, both sides of
// the 256-bit road limits (202/203 for exp, F = 250/251 for sine and cosine),
// and up to the 1024-bit limit.
constexpr mpfr_prec_t kPrecisions[] = {1, 2, 24, 53, 54, 64, 100, 113, 160, 186, 187, 202, 203, 256, 400, 512, 777, 1024};

TEST(MpfKernels, AgreeWithTheCorrectlyRoundedLibrary) {
    WorkingPrecisionScope at(100);  // the thread's exponent range is set up
    std::mt19937_64 rng(0x5eed2026);
    std::vector<std::string> mismatches;
    long compared = 0;
    for (mpfr_prec_t p : kPrecisions) {
        int samples = p <= 256 ? 4000 : 1500;
        for (int i = 0; i < samples; ++i) {
            for (Fn f : {Fn::Exp, Fn::Sin, Fn::Cos}) {
                // Exponents keep |x| below the fixed-point limits (1e6 for exp, 1e15 for sine and cosine).
                MpNumber x = random_arg(rng, p, -70, f == Fn::Exp ? 19 : 49);
                if (f != Fn::Exp && i % 4 == 0) {
                    int64_t n = static_cast<int64_t>(rng() % 4000) - 2000;
                    if (i % 8 == 0) n = static_cast<int64_t>(rng() % (int64_t{1} << 40)) + (int64_t{1} << 20);
                    x = near_half_pi_multiple(rng, p, n);
                }
                std::optional<MpNumber> got = fixed(f, x.get(), p);
                if (!got) continue;  // left to the library: counted below
                ++compared;
                MpNumber want = library(f, x.get(), p);
                if (!test::same_mp(got->get(), want.get()))
                    mismatches.push_back(std::string(name(f)) + " p=" + std::to_string(p) + " x=" + text(x.get()) +
                                         " got " + text(got->get()) + " want " + text(want.get()));
            }
        }
    }
    EXPECT_GT(compared, 150000);  // the fixed-point roads answered nearly every sample
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " mismatches, first: " << mismatches.front();
}

TEST(MpfKernels, BothRoadsGiveTheSameBits) {
    std::mt19937_64 rng(77);
    for (int i = 0; i < 3000; ++i) {
        uint64_t f = 49 + rng() % 200;  // every F of the 256-bit road
        mpz_class r = static_cast<unsigned long>(rng());
        r = (r << 64) + static_cast<unsigned long>(rng());
        r = (r << 64) + static_cast<unsigned long>(rng());
        r = (r << 64) + static_cast<unsigned long>(rng());
        // |r| about 2^(f - 12) for exp, about π/4 for sine and cosine.
        mpz_class r_exp = r >> (256 - (f - 12)), r_trig = r >> (256 - (f - 1));
        if (rng() & 1) r_exp = -r_exp, r_trig = -r_trig;
        mpz_class one = mpz_class(1) << f;
        auto big_exp = series::exp_squared(r_exp, one, f);
        auto fix_exp = series::exp_squared(*fix256_from_int(r_exp), *fix256_from_int(one), f);
        ASSERT_TRUE(big_exp && fix_exp);
        EXPECT_EQ(fix256_to_int(*fix_exp), *big_exp) << "exp f=" << f << " r=" << r_exp;
        for (bool cosine : {false, true}) {
            auto big_trig = series::sin_cos(r_trig, one, f, cosine);
            auto fix_trig = series::sin_cos(*fix256_from_int(r_trig), *fix256_from_int(one), f, cosine);
            ASSERT_TRUE(big_trig && fix_trig);
            EXPECT_EQ(fix256_to_int(*fix_trig), *big_trig) << "cosine=" << cosine << " f=" << f << " r=" << r_trig;
        }
    }
}

TEST(MpfKernels, ArgumentsLeftToTheLibrary) {
    WorkingPrecisionScope at(100);
    auto value = [](const char* text, mpfr_prec_t p) { return test::mp(text, p); };
    struct Case {
        Fn f;
        MpNumber x;
        mpfr_prec_t p;
    } kCases[] = {
        {Fn::Exp, value("1", 1025), 1025},  // beyond 1024 bits
        {Fn::Exp, value("1e6", 100), 100},
        {Fn::Exp, value("-1e6", 100), 100},
        {Fn::Exp, value("0", 100), 100},
        {Fn::Exp, value("nan", 100), 100},
        {Fn::Exp, value("-inf", 100), 100},
        {Fn::Sin, value("1e15", 100), 100},
        {Fn::Cos, value("inf", 100), 100},
        {Fn::Sin, value("1e-300", 100), 100},  // no significant bit survives even the widened reduction
        {Fn::Cos, value("0", 100), 100},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(name(c.f)) + " " + text(c.x.get()));
        EXPECT_FALSE(fixed(c.f, c.x.get(), c.p));
        MpConstBorrow cache;
        MpNumber got = c.f == Fn::Exp ? mpf_exp(c.x.get(), c.p, cache)
                       : c.f == Fn::Sin ? mpf_sin(c.x.get(), c.p, cache)
                                        : mpf_cos(c.x.get(), c.p, cache);
        EXPECT_TRUE(test::same_mp(got.get(), library(c.f, c.x.get(), c.p).get()));
    }
    // Just inside the limits the fixed-point roads answer.
    EXPECT_TRUE(fixed(Fn::Exp, value("999999", 1024).get(), 1024));
    EXPECT_TRUE(fixed(Fn::Sin, value("999999999999999", 1024).get(), 1024));
    EXPECT_TRUE(fixed(Fn::Sin, value("1e-30", 100).get(), 100));  // widened: about p + 72 significant bits
}

TEST(MpfKernels, NearMultiplesOfHalfPiTheReductionIsWidened) {
    WorkingPrecisionScope at(100);
    for (mpfr_prec_t p : {53, 100, 300, 1024}) {
        MpNumber x(p);
        mpfr_const_pi(x.get(), MPFR_RNDN);
        mpfr_div_2ui(x.get(), x.get(), 1, MPFR_RNDN);  // cos x is about 2^-p: every bit of it comes from cancellation
        for (Fn f : {Fn::Sin, Fn::Cos}) {
            std::optional<MpNumber> got = fixed(f, x.get(), p);
            ASSERT_TRUE(got) << name(f) << " " << p;
            EXPECT_TRUE(test::same_mp(got->get(), library(f, x.get(), p).get())) << name(f) << " " << p;
        }
    }
}

TEST(MpfKernels, LargeMultiplesTakeTheWideHalfPi) {
    WorkingPrecisionScope at(100);
    MpConstBorrow cache;
    const uint64_t f = 164;
    MpNumber x = test::mp("987654321987654.25", 200);  // n about 6.3e14, far beyond 2^20
    int64_t n = static_cast<int64_t>(std::llround(mpfr_get_d(x.get(), MPFR_RNDN) / 1.5707963267948966));
    // The exact reduced value with f fraction bits.
    MpNumber exact(600), half_pi(600);
    mpfr_const_pi(half_pi.get(), MPFR_RNDN);
    mpfr_div_2ui(half_pi.get(), half_pi.get(), 1, MPFR_RNDN);
    mpfr_mul_si(half_pi.get(), half_pi.get(), n, MPFR_RNDN);
    mpfr_sub(exact.get(), x.get(), half_pi.get(), MPFR_RNDN);
    mpfr_mul_2ui(exact.get(), exact.get(), f, MPFR_RNDN);
    mpz_class want;
    mpfr_get_z(want.get_mpz_t(), exact.get(), MPFR_RNDN);
    mpz_class wide = *mpf_reduce_half_pi(x.get(), n, true, f, cache);
    mpz_class narrow = *mpf_reduce_half_pi(x.get(), n, false, f, cache);
    EXPECT_LE(abs(wide - want), 2);
    EXPECT_GT(abs(narrow - want), 1000);  // 32 guard bits do not carry a multiple of 2^49
}

}  // namespace
}  // namespace wy
