// multiplicative_order and primitive_root through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "answer.hpp"
#include "property.hpp"

namespace wy::dm {
namespace {

using testing::answer;

// Checks multiplicative_order and primitive_root, which are linked: a primitive root modulo a
// prime p is a number whose order is p - 1. Two helpers turn integers into requests and return the
// answer or refusal as one line. Each capability has a table of fixed cases, including the ends of
// its range, and a test that compares it with a direct count of powers.
std::string order(int64_t a, int64_t n) {
    return answer("multiplicative_order", "{\"a\": " + std::to_string(a) + ", \"n\": " + std::to_string(n) + "}").line();
}
std::string root(int64_t p) { return answer("primitive_root", "{\"p\": " + std::to_string(p) + "}").line(); }

TEST(MultiplicativeOrder, Orders) {
    struct Case {
        int64_t a, n;
        const char* expected;
    };
    const char* not_coprime = "INVALID_INPUT: Multiplicative order: a and n must be coprime.";
    // The largest modulus shows how the parts combine: 3 has order 2^13 modulo 2^15 and 4 · 5^14
    // modulo 5^15, and their least common multiple is 2^13 · 5^14 = 50000000000000.
    for (const Case& c : {
             Case{2, 7, "3"},  // the worked example: λ(7) = 6 loses one factor 2
             Case{3, 7, "6"}, Case{10, 7, "6"}, Case{8, 7, "1"}, Case{3, 100, "20"}, Case{2, 9, "6"},
             Case{2, 25, "20"}, Case{2, 561, "40"}, Case{7, 1024, "128"}, Case{3, 1024, "256"}, Case{5, 8, "2"},
             Case{3, 8, "2"}, Case{2, 1000003, "1000002"},
             Case{1, 999, "1"}, Case{-1, 10, "2"}, Case{-5, 12, "2"},  // a is reduced first
             Case{7, 2, "1"},                                          // the smallest modulus
             Case{-1000000000000000, 999999999999989, "999999999999988"},
             Case{1000000000000000, 999999999999989, "999999999999988"},
             Case{3, 1000000000000000, "50000000000000"},  // the largest modulus, 2^15·5^15
             Case{4, 10, not_coprime}, Case{2, 8, not_coprime}, Case{4, 100, not_coprime}, Case{6, 9, not_coprime},
             Case{0, 7, not_coprime},
             Case{3, 1, "INVALID_INPUT: n: must be at least 2, got 1."},
         })
        EXPECT_EQ(order(c.a, c.n), c.expected) << c.a << " mod " << c.n;
}

TEST(MultiplicativeOrder, AgreesWithTheFirstPowerThatIsOne) {
    testing::check_against(
        "the order is the first k with a^k = 1", 7, 200,
        [](testing::Draws& d) {
            // A coprime a is required for more than avoiding the refusal: without it the powers
            // never reach 1 and the reference loop below would not end.
            int64_t n = d.integer(2, 3000), a = d.integer(-3000, 3000);
            while (std::gcd(a, n) != 1) a = d.integer(-3000, 3000);
            return std::array<int64_t, 2>{a, n};
        },
        [](std::array<int64_t, 2> in) { return order(in[0], in[1]); },
        [](std::array<int64_t, 2> in) {
            // Counts from k = 1 with x = a, so a ≡ 1 gives 1 at once. For a = 2 and n = 7, x goes
            // 2, 4, 1 and k ends at 3.
            int64_t n = in[1], a = ((in[0] % n) + n) % n, x = a % n, k = 1;
            while (x != 1 % n) x = x * a % n, ++k;
            return std::to_string(k);
        });
}

TEST(PrimitiveRoot, SmallestRoots) {
    struct Case {
        int64_t p;
        const char* expected;
    };
    const char* not_prime = "INVALID_INPUT: Smallest primitive root modulo a prime: p must be prime.";
    // Some smallest roots, such as 6, 10 and 21, are not prime, so trying prime candidates alone
    // would miss them. 10^12 itself passes the bound and is refused as not prime, while
    // 1000000000039 is refused by the bound.
    for (const Case& c : {
             Case{2, "1"},  // the only unit is 1
             Case{3, "2"}, Case{7, "3"}, Case{17, "3"}, Case{23, "5"}, Case{41, "6"}, Case{191, "19"}, Case{409, "21"},
             Case{65537, "3"},
             Case{9999999967, "10"},    // the largest prime below 10^10: the check factors by trial division
             Case{10000000019, "2"},    // the smallest prime above: the check takes the general factoriser
             Case{999999999989, "2"},   // the largest prime the bound admits
             Case{15, not_prime}, Case{42, not_prime}, Case{1000000000000, not_prime},
             Case{1, "INVALID_INPUT: p: must be at least 2, got 1."},
             Case{1000000000039, "INVALID_INPUT: p: must be at most 1000000000000, got 1000000000039."},
         })
        EXPECT_EQ(root(c.p), c.expected) << c.p;
}

TEST(PrimitiveRoot, AgreesWithTheFirstGeneratorFound) {
    // The entries must be primes from 3 up: the search for g ends because a prime has a primitive
    // root, and it starts at 2, so p = 2 with its root 1 would not fit.
    for (int64_t p : {5, 11, 13, 19, 29, 31, 37, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 191, 271}) {
        int64_t g = 2;
        for (;; ++g) {
            int64_t x = 1, k = 0;
            // The multiplication comes before the test because x starts at 1; testing first would
            // stop with k = 0.
            do x = x * g % p, ++k;
            while (x != 1);
            // k is now the order of g, and g is a root when it reaches p - 1. For p = 31, 2^5 = 32
            // ≡ 1 stops 2 at k = 5, while 3 takes all 30 steps.
            if (k == p - 1) break;
        }
        EXPECT_EQ(root(p), std::to_string(g)) << p;
    }
}

}  // namespace
}  // namespace wy::dm
