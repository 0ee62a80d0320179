// The inner routines: the Jacobi symbol by reciprocity and Tonelli-Shanks.
#include <gtest/gtest.h>

#include <cstdint>

#include "procedures/shared/quadratic_residues.hpp"
#include "py/text.hpp"

namespace wy::dm {
namespace {

TEST(JacobiByReciprocity, Symbols) {
    struct Case {
        int64_t a, n, symbol;
    };
    const Case cases[] = {
        {1001, 9907, -1}, {1002, 9907, -1}, {2, 15, 1}, {3, 15, 0}, {6, 9, 0}, {5, 11, 1}, {6, 11, -1},
        {-1, 13, 1},  // a is reduced first, with the divisor's sign
        {-2, 13, -1},
        {0, 1, 1}, {12345, 1, 1},  // n = 1: the loop never runs
        {0, 9, 0}, {0, 15, 0},     // (0/n) = 0 for odd n > 1
    };
    for (const Case& c : cases) {
        PyValueResult s = jacobi_by_reciprocity(c.a, c.n);
        ASSERT_TRUE(s.ok()) << c.a << "/" << c.n;
        EXPECT_EQ(py_str(s.value()), std::to_string(c.symbol)) << c.a << "/" << c.n;
    }
    // Values beyond 64 bits go through the same steps.
    PyValueResult big = jacobi_by_reciprocity(mpz_class("100000000000000000000000000000000000002"), 7);
    ASSERT_TRUE(big.ok());
    EXPECT_EQ(py_str(big.value()), "1");  // 10**38 + 2 ≡ 2 (mod 7), a square (3² = 9)
    EXPECT_EQ(jacobi_by_reciprocity(3, 0).error().kind, ErrorKind::ZeroDivision);
}

TEST(TonelliShanks, Roots) {
    struct Case {
        int64_t a, p, root;
    };
    const Case cases[] = {
        {10, 13, 7},  // one pass
        {2, 7, 4},    // p ≡ 3 (mod 4): no pass, a^((p+1)/4)
        {4, 7, 2},
        {2, 17, 6},
        {13, 17, 8},  // two passes
        {5, 41, 28},
        {1, 2, 1},
        {3, 474989023199233, 460247083962075},  // 27 * 2**44 + 1: 22 passes
    };
    for (const Case& c : cases) {
        PyValueResult r = sqrt_mod_tonelli_shanks(c.a, c.p);
        ASSERT_TRUE(r.ok()) << c.a << " mod " << c.p << ": " << py_error_debug_fmt(r.error());
        EXPECT_EQ(py_str(r.value()), std::to_string(c.root)) << c.a << " mod " << c.p;
    }
}

// Every non-zero square modulo a few primes: the root returned squares back to a.
TEST(TonelliShanks, EveryResidue) {
    for (int64_t p : {3, 5, 13, 17, 41, 73, 97, 193, 257, 7681}) {
        for (int64_t x = 1; x < p; ++x) {
            int64_t a = x * x % p;
            PyValueResult r = sqrt_mod_tonelli_shanks(a, p);
            ASSERT_TRUE(r.ok()) << a << " mod " << p;
            int64_t root = r.value().int_value();
            EXPECT_TRUE(0 <= root && root < p && root * root % p == a) << a << " mod " << p << " gave " << root;
        }
    }
}

TEST(TonelliShanks, ArgumentsItCannotServe) {
    // A non-residue runs into 1 << -1, as the steps give.
    PyValueResult non_residue = sqrt_mod_tonelli_shanks(5, 13);
    EXPECT_EQ(non_residue.error(), value_error("negative shift count"));
    // a ≡ 0 and composite moduli would loop for ever; they are refused instead.
    EXPECT_EQ(sqrt_mod_tonelli_shanks(0, 13).error(),
              value_error("sqrt_mod_tonelli_shanks needs a residue that is not 0, got 0 modulo 13"));
    EXPECT_EQ(sqrt_mod_tonelli_shanks(26, 13).error(),
              value_error("sqrt_mod_tonelli_shanks needs a residue that is not 0, got 26 modulo 13"));
    for (int64_t m : {int64_t{4}, int64_t{15}, int64_t{21}, int64_t{45}, int64_t{561}, int64_t{1000000000000000}})
        EXPECT_EQ(sqrt_mod_tonelli_shanks(1, m).error(),
                  value_error("sqrt_mod_tonelli_shanks needs a prime modulus, got " + std::to_string(m)));
}

}  // namespace
}  // namespace wy::dm
