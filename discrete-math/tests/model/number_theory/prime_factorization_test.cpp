// prime_factorization through the engine's JSON entry with the real model:
// the worked example, powers, squares and semiprimes up to the bound, refusals,
// and random numbers against plain trial division.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

TEST(PrimeFactorizationAnswers, Table) {
    struct Case {
        const char* n;
        const char* factorization;
        const char* distinct;
        const char* with_multiplicity;
        const char* largest;
        const char* smallest;
        const char* text;
    };
    const Case cases[] = {
        {"360", "[[2,3],[3,2],[5,1]]", "3", "6", "5", "2", "2^3 × 3^2 × 5"},  // the worked example
        {"2", "[[2,1]]", "1", "1", "2", "2", "2"},  // lowest accepted n
        {"1001", "[[7,1],[11,1],[13,1]]", "3", "3", "13", "7", "7 × 11 × 13"},
        {"13195", "[[5,1],[7,1],[13,1],[29,1]]", "4", "4", "29", "5", "5 × 7 × 13 × 29"},
        {"165731", "[[53,2],[59,1]]", "2", "3", "59", "53", "53^2 × 59"},  // rho splits off 53·59
        {"148877", "[[53,3]]", "1", "3", "53", "53", "53^3"},  // a cube: no square, so rho
        {"562949953421312", "[[2,49]]", "1", "49", "2", "2", "2^49"},
        {"999966000289", "[[999983,2]]", "1", "2", "999983", "999983", "999983^2"},
        {"999999999999989", "[[999999999999989,1]]", "1", "1", "999999999999989", "999999999999989",
         "999999999999989"},
        // 15-digit semiprimes of two 7- and 8-digit primes, the hard case for rho
        {"999999013262797", "[[31622743,1],[31622779,1]]", "2", "2", "31622779", "31622743", "31622743 × 31622779"},
        {"999998990000099", "[[9999991,1],[99999989,1]]", "2", "2", "99999989", "9999991", "9999991 × 99999989"},
        {"999997874844049", "[[31622743,2]]", "1", "2", "31622743", "31622743", "31622743^2"},
        {"1000000000000000", "[[2,15],[5,15]]", "2", "30", "5", "2", "2^15 × 5^15"},  // highest accepted n
    };
    for (const Case& c : cases) {
        Answer a = answer("prime_factorization", n_input(c.n));
        ASSERT_EQ(a.outcome, "SOLVED") << c.n << ": " << a.message;
        EXPECT_EQ(a.value("factorization"), c.factorization) << c.n;
        EXPECT_EQ(a.value("distinct_primes"), c.distinct) << c.n;
        EXPECT_EQ(a.value("prime_factors_with_multiplicity"), c.with_multiplicity) << c.n;
        EXPECT_EQ(a.value("largest_prime_factor"), c.largest) << c.n;
        EXPECT_EQ(a.value("smallest_prime_factor"), c.smallest) << c.n;
        EXPECT_EQ(a.value("text"), "\"" + std::string(c.text) + "\"") << c.n;
    }
}

TEST(PrimeFactorizationAnswers, Refusals) {
    struct Case {
        const char* n;
        const char* message;
    };
    const Case cases[] = {
        {"1", "n: must be at least 2, got 1."},
        {"0", "n: must be at least 2, got 0."},
        {"1000000000000001", "n: must be at most 1000000000000000, got 1000000000000001."},
        {"12.5", "n: expected a whole number written exactly, got 12.5."},
    };
    for (const Case& c : cases) {
        Answer a = answer("prime_factorization", n_input(c.n));
        EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.n;
        EXPECT_EQ(a.message, c.message) << c.n;
    }
}

// The factorization written as the engine's JSON, by trial division.
std::string trial_factorization(int64_t n) {
    std::string out = "[";
    for (int64_t d = 2; d * d <= n; ++d) {
        int e = 0;
        while (n % d == 0) {
            n /= d;
            ++e;
        }
        if (e > 0) out += (out.size() > 1 ? ",[" : "[") + std::to_string(d) + "," + std::to_string(e) + "]";
    }
    if (n > 1) out += (out.size() > 1 ? ",[" : "[") + std::to_string(n) + ",1]";
    return out + "]";
}

TEST(PrimeFactorizationAnswers, RandomNumbersAgreeWithTrialDivision) {
    std::mt19937_64 rng(7321);
    std::uniform_int_distribution<int64_t> small(2, 10000000);
    std::uniform_int_distribution<int64_t> large(100000000000, 1000000000000);  // trial division stays cheap
    for (int i = 0; i < 300; ++i) {
        int64_t n = i < 200 ? small(rng) : large(rng);
        Answer a = answer("prime_factorization", n_input(std::to_string(n)));
        ASSERT_EQ(a.outcome, "SOLVED") << n << ": " << a.message;
        EXPECT_EQ(a.value("factorization"), trial_factorization(n)) << n;
    }
}

// Near the bound only the answer's own check confirms the result.
TEST(PrimeFactorizationAnswers, LargeNumbersPassTheirCheck) {
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<int64_t> pick(100000000000000, 1000000000000000);
    for (int i = 0; i < 100; ++i) {
        int64_t n = pick(rng);
        EXPECT_EQ(answer("prime_factorization", n_input(std::to_string(n))).outcome, "SOLVED") << n;
    }
}

}  // namespace
}  // namespace wy::dm::testing
