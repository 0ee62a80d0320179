// legendre_symbol and jacobi_symbol through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::answer;

// Puts each question to the engine as JSON text and compares the one-line reply with an expected
// string, which holds either the symbol or the whole refusal. The tables cover signs, multiples,
// refusals and the ends of the input ranges for both symbols. The last test takes its expected
// values from two local helpers instead: a search through all squares gives the Legendre symbol,
// and a product of those over the prime factors of n gives the Jacobi symbol. For prime moduli
// both capabilities are held to the same brute-force value.
std::string legendre(const std::string& a, const std::string& p) {
    return answer("legendre_symbol", R"({"a":)" + a + R"(,"p":)" + p + "}").named_line();
}
std::string jacobi(const std::string& a, const std::string& n) {
    return answer("jacobi_symbol", R"({"a":)" + a + R"(,"n":)" + n + "}").named_line();
}

// One row serves both capabilities: m goes out as p in the Legendre tests and as n in the Jacobi
// tests. The numbers are kept as text because they are spliced into the JSON unchanged.
struct Case {
    const char* a;
    const char* m;  // p or n
    const char* expected;
};

TEST(LegendreSymbol, Symbols) {
    const Case cases[] = {
        {"5", "11", "symbol=1"},  // the worked example
        {"-1", "13", "symbol=1"},
        {"6", "11", "symbol=-1"},
        {"-2", "13", "symbol=-1"},
        {"-1", "3", "symbol=-1"},
        {"2", "3", "symbol=-1"},
        {"0", "11", "symbol=0"},
        {"22", "11", "symbol=0"},  // a multiple of p
        {"3", "7", "symbol=-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(legendre(c.a, c.m), c.expected) << c.a << "/" << c.m;
}

// The range of p is checked ahead of its primality: p = 2 is told it must be at least 3, while 4,
// inside the range, gets the odd-prime message.
TEST(LegendreSymbol, RefusalsAndBounds) {
    // The rows below keep only the c_str() pointer, so this string has to be a named local that
    // outlives the loop.
    const std::string odd_prime = "INVALID_INPUT: Legendre symbol: p must be an odd prime.";
    const Case cases[] = {
        {"2", "15", odd_prime.c_str()},  // the documented INVALID_INPUT question
        {"1", "12", odd_prime.c_str()},
        {"1", "9", odd_prime.c_str()},
        {"1", "4", odd_prime.c_str()},
        {"1", "1000000000000000", odd_prime.c_str()},
        {"-1000000000000000", "3", "symbol=-1"},  // -10**15 ≡ 2 (mod 3)
        {"1000000000000000", "3", "symbol=1"},
        {"1000000000000001", "3", "INVALID_INPUT: a: must be at most 1000000000000000, got 1000000000000001."},
        {"-1000000000000001", "3", "INVALID_INPUT: a: must be at least -1000000000000000, got -1000000000000001."},
        {"1", "3", "symbol=1"},  // lowest p
        {"1", "2", "INVALID_INPUT: p: must be at least 3, got 2."},
        {"5", "999999999999989", "symbol=1"},  // the largest prime not above 10**15
        {"2", "999999999999989", "symbol=-1"},
        {"1", "1000000000000001", "INVALID_INPUT: p: must be at most 1000000000000000, got 1000000000000001."},
    };
    for (const Case& c : cases) EXPECT_EQ(legendre(c.a, c.m), c.expected) << c.a << "/" << c.m;
}

TEST(JacobiSymbol, Symbols) {
    // Composite n multiply out over their primes: 2/15 is (2/3)(2/5) = (-1)(-1) = 1, and -1/15 is
    // (-1/3)(-1/5) = (-1)(1) = -1.
    const Case cases[] = {
        {"1001", "9907", "symbol=-1"},  // the worked example
        {"1002", "9907", "symbol=-1"},
        {"2", "15", "symbol=1"},
        {"-1", "15", "symbol=-1"},
        {"3", "15", "symbol=0"},  // common factor 3
        {"6", "9", "symbol=0"},
        {"0", "9", "symbol=0"},
        {"2", "9", "symbol=1"},  // 1 although 2 is no square modulo 9
        {"0", "1", "symbol=1"},  // n = 1 gives 1 for every a
        {"-7", "1", "symbol=1"},
    };
    for (const Case& c : cases) EXPECT_EQ(jacobi(c.a, c.m), c.expected) << c.a << "/" << c.m;
}

// Here too the range comes first: n = 0 is even, yet it is refused as below 1 and not as failing
// to be odd.
TEST(JacobiSymbol, RefusalsAndBounds) {
    const std::string odd = "INVALID_INPUT: Jacobi symbol: n must be odd.";
    const Case cases[] = {
        {"3", "10", odd.c_str()},  // the documented INVALID_INPUT question
        {"1", "16", odd.c_str()},
        {"1", "9908", odd.c_str()},
        {"1", "1000000000000000", odd.c_str()},
        {"1000000000000000", "7", "symbol=-1"},  // 10**15 ≡ 6 (mod 7)
        {"-1000000000000000", "7", "symbol=1"},
        {"1000000000000001", "7", "INVALID_INPUT: a: must be at most 1000000000000000, got 1000000000000001."},
        {"-1000000000000001", "7", "INVALID_INPUT: a: must be at least -1000000000000000, got -1000000000000001."},
        {"0", "0", "INVALID_INPUT: n: must be at least 1, got 0."},
        {"2", "999999999999999", "symbol=1"},  // the largest odd n; ≡ 7 (mod 8)
        {"1", "1000000000000001", "INVALID_INPUT: n: must be at most 1000000000000000, got 1000000000000001."},
    };
    for (const Case& c : cases) EXPECT_EQ(jacobi(c.a, c.m), c.expected) << c.a << "/" << c.m;
}

// Legendre by trying every square; Jacobi as the product over a trial factorisation.
int brute_legendre(int64_t a, int64_t p) {
    // In C++ the remainder takes the sign of the dividend, so a negative a needs the extra + p:
    // for a = -5, p = 3 the steps give -2, then 1, then 1.
    int64_t r = ((a % p) + p) % p;
    // Multiples of p must leave here, since no x from 1 to p - 1 has a square divisible by the
    // prime p and the loop would end in -1.
    if (r == 0) return 0;
    // For p = 7 the squares met are 1, 4, 2, 2, 4, 1, so 2 gives 1 and 3 falls through to -1.
    for (int64_t x = 1; x < p; ++x)
        if (x * x % p == r) return 1;
    return -1;
}

// Needs an odd positive n, as only odd divisors are tried and an even n would never come down to
// 1. Each q that divides is prime, because smaller factors are already divided out, and a repeated
// prime counts once per power: a = 2, n = 9 gives (-1)(-1) = 1. For n = 1 the empty product leaves
// 1.
int brute_jacobi(int64_t a, int64_t n) {
    int s = 1;
    for (int64_t q = 3; n > 1; q += 2)
        while (n % q == 0) {
            s *= brute_legendre(a, q);
            n /= q;
        }
    return s;
}

TEST(QuadraticSymbols, AgreeWithBruteForce) {
    // The range of a runs from -5 to 2n + 4, so every residue class comes up more than once, with
    // negative values and values above n included.
    for (int64_t n = 1; n < 60; n += 2)
        for (int64_t a = -5; a < 2 * n + 5; ++a)
            EXPECT_EQ(jacobi(std::to_string(a), std::to_string(n)), "symbol=" + std::to_string(brute_jacobi(a, n)))
                << a << "/" << n;
    // For a prime the two capabilities give the same symbol.
    for (int64_t p : {3, 5, 7, 11, 13, 29, 31, 97})
        for (int64_t a = -p; a <= p; ++a) {
            // With a running from -p to p, the values -p, 0 and p all expect 0.
            std::string expected = "symbol=" + std::to_string(brute_legendre(a, p));
            EXPECT_EQ(legendre(std::to_string(a), std::to_string(p)), expected) << a << "/" << p;
            EXPECT_EQ(jacobi(std::to_string(a), std::to_string(p)), expected) << a << "/" << p;
        }
}

}  // namespace
}  // namespace wy::dm
