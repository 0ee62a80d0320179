// The per-thread constant caches: π values per working precision, the
// fixed-point constants of the kernels, and the exclusive borrow.
#include <gtest/gtest.h>

#include <thread>

#include "mpf_support.hpp"
#include "pympf/const_cache.hpp"
#include "pympf/fixed_const_cache.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

TEST(MpfConstants, PiAndEAreCorrectlyRounded) {
    // e as the rational sum of 1/k! for k up to 400, far closer than any bit here.
    mpq_class e_sum = 0, term = 1;
    for (int k = 1; k <= 400; ++k) {
        e_sum += term;
        term /= k;
    }
    for (mpfr_prec_t p : {1, 53, 64, 333, 2000}) {
        MpNumber pi(p), e(p);
        mpfr_const_pi(pi.get(), MPFR_RNDN);
        mpfr_set_q(e.get(), e_sum.get_mpq_t(), MPFR_RNDN);
        EXPECT_TRUE(test::same_mp(mpf_const_pi(p).get(), pi.get())) << p;
        EXPECT_TRUE(test::same_mp(mpf_const_e(p).get(), e.get())) << p;
    }
}

TEST(MpfConstants, PiValuesAreSharedPerPrecision) {
    EXPECT_FALSE(mpf_pi_value());  // float mode: callers take the float π
    WorkingPrecisionScope at(100);
    PyValue first = *mpf_pi_value();
    EXPECT_EQ(test::show_mp(first), "mpf100 ~3.141592653589793");
    EXPECT_TRUE(mpf_pi_value()->shares_payload(first));
    // 31 other precisions still leave room for it; the 32nd empties the cache.
    for (uint64_t p = 200; p < 231; ++p) {
        at.set(p);
        (void)mpf_pi_value();
    }
    at.set(100);
    EXPECT_TRUE(mpf_pi_value()->shares_payload(first));
    for (uint64_t p = 300; p < 332; ++p) {
        at.set(p);
        (void)mpf_pi_value();
    }
    at.set(100);
    PyValue again = *mpf_pi_value();
    EXPECT_FALSE(again.shares_payload(first));
    EXPECT_TRUE(test::same_mp(again.payload<MpfObj>().v, first.payload<MpfObj>().v));
}

TEST(MpfConstants, EachThreadHasItsOwnCaches) {
    WorkingPrecisionScope at(150);
    PyValue here = *mpf_pi_value();
    std::string there;
    size_t fixed_entries = 99;
    std::thread([&] {
        fixed_entries = mpf_fixed_const_entries();
        WorkingPrecisionScope inner(150);
        PyValue v = *mpf_pi_value();
        there = test::show_mp(v);
        MpConstBorrow cache;  // not held by the other thread's borrow below
    }).join();
    MpConstBorrow cache;
    EXPECT_EQ(fixed_entries, 0u);
    EXPECT_EQ(there, test::show_mp(here));
}

TEST(MpfConstants, FixedPointEntries) {
    std::thread([] {  // a fresh thread: an empty cache
        MpConstBorrow cache;
        EXPECT_EQ(*mpf_fixed_const(FixedConst::Ln2, 10, cache), mpz_class("3048493539143"));
        EXPECT_EQ(mpf_fixed_const_entries(), 1u);
        mpz_class half_pi = *mpf_fixed_const(FixedConst::HalfPi, 100, cache);
        EXPECT_EQ(*mpf_fixed_const(FixedConst::HalfPi, 100, cache), half_pi);
        EXPECT_EQ(mpf_fixed_const_entries(), 2u);  // made once
        mpz_class wide = *mpf_fixed_const(FixedConst::HalfPiWide, 100, cache);
        EXPECT_EQ(mpf_fixed_const_entries(), 3u);  // another kind, another entry
        EXPECT_LE(abs((wide >> 64) - half_pi), 1);  // the same π/2, 64 more bits
        // π/2 to 132 fraction bits, from π correctly rounded to 132 bits.
        MpNumber pi(132);
        mpfr_const_pi(pi.get(), MPFR_RNDN);
        mpfr_mul_2ui(pi.get(), pi.get(), 131, MPFR_RNDN);
        mpz_class want;
        mpfr_get_z(want.get_mpz_t(), pi.get(), MPFR_RNDZ);
        EXPECT_EQ(half_pi, want);
        for (uint64_t b = 1; b <= 61; ++b) (void)mpf_fixed_const(FixedConst::Ln2, 1000 + b, cache);
        EXPECT_EQ(mpf_fixed_const_entries(), 64u);
        (void)mpf_fixed_const(FixedConst::Ln2, 5000, cache);  // the 65th pair empties the cache first
        EXPECT_EQ(mpf_fixed_const_entries(), 1u);
    }).join();
}

TEST(MpfConstantsDeathTest, BorrowingTwiceStops) {
    EXPECT_DEATH(
        {
            MpConstBorrow a;
            MpConstBorrow b;
        },
        "borrowed twice");
}

}  // namespace
}  // namespace wy
