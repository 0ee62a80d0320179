// The 256-bit integers of the kernels against arbitrary-size integers.
#include <gtest/gtest.h>

#include <random>

#include "pympf/fix256.hpp"

namespace wy {
namespace {

// Runs the 256-bit operations beside GMP on the same operands, first in a seeded random sweep over
// mixed sizes and then at chosen limits. Operands enter through fix256_from_int and results return
// through fix256_to_int, so the round trip is asserted before anything else relies on it. Small
// division truncates toward zero, while the shifted product rounds down.
mpz_class random_int(std::mt19937_64& rng, unsigned bits) {
    mpz_class v = 0;
    for (unsigned done = 0; done < bits; done += 64) v = (v << 64) + static_cast<unsigned long>(rng());
    v >>= (bits + 63) / 64 * 64 - bits;
    return (rng() & 1) ? mpz_class(-v) : v;
}

// Dereferences without a check, so callers must keep |v| below 2^256.
Fix256 fix(const mpz_class& v) { return *fix256_from_int(v); }

TEST(Fix256, AgreesWithArbitrarySizeIntegers) {
    std::mt19937_64 rng(256);
    for (int i = 0; i < 20000; ++i) {
        // At most 255 bits each, so the sum stays below 2^256; fix256_add has no way to report an
        // overflow.
        mpz_class a = random_int(rng, 1 + rng() % 255), b = random_int(rng, 1 + rng() % 255);
        ASSERT_EQ(fix256_to_int(fix(a)), a);
        EXPECT_EQ(fix256_to_int(fix256_add(fix(a), fix(b))), a + b);
        uint64_t d = 1 + rng() % 2000000;
        mpz_class q;
        mpz_tdiv_q_ui(q.get_mpz_t(), a.get_mpz_t(), d);
        EXPECT_EQ(fix256_to_int(fix256_div_small(fix(a), d)), q);
        unsigned f = rng() % 300;
        mpz_class prod = a * b;
        mpz_fdiv_q_2exp(prod.get_mpz_t(), prod.get_mpz_t(), f);
        std::optional<Fix256> got = fix256_mul_shr(fix(a), fix(b), f);
        SCOPED_TRACE(a.get_str() + " * " + b.get_str() + " >> " + std::to_string(f));
        // The limit applies after the shift: a product of up to 510 bits is fine if the shifted
        // result fits.
        if ((abs(prod) >> 256) != 0) {
            EXPECT_FALSE(got);
        } else {
            ASSERT_TRUE(got);
            EXPECT_EQ(fix256_to_int(*got), prod);
        }
    }
}

TEST(Fix256, Edges) {
    const mpz_class two256 = mpz_class(1) << 256;
    EXPECT_FALSE(fix256_from_int(two256));
    EXPECT_TRUE(fix256_from_int(two256 - 1));
    EXPECT_FALSE(fix256_from_int(-two256));
    // Products round toward minus infinity: -2^-F times 1/2 is -2^-F, not 0.
    for (unsigned f : {1u, 64u, 200u}) {
        Fix256 r = *fix256_mul_shr(fix(-1), fix(mpz_class(1) << (f - 1)), f);
        EXPECT_EQ(fix256_to_int(r), -1) << f;
        EXPECT_EQ(fix256_to_int(*fix256_mul_shr(fix(1), fix(mpz_class(1) << (f - 1)), f)), 0) << f;
    }
    // Zero always has sign 0, however it was reached.
    Fix256 zero;
    EXPECT_EQ(fix256_add(fix(5), fix(-5)), zero);
    // -3/4 truncates to zero, and the negative sign must go with it.
    EXPECT_EQ(fix256_div_small(fix(-3), 4), zero);
    EXPECT_EQ(fix256_neg(zero), zero);
    EXPECT_EQ(*fix256_mul_shr(fix(-3), fix(0), 10), zero);
    EXPECT_FALSE(fix256_mul_shr(fix(two256 - 1), fix(2), 0));
}

}  // namespace
}  // namespace wy
