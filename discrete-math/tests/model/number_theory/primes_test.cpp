// is_prime, next_prime and previous_prime through the engine's JSON entry with
// the real model: worked examples, bounds, refusals, and agreement with a sieve.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

std::vector<bool> sieve(int64_t limit) {
    std::vector<bool> prime(static_cast<size_t>(limit) + 1, true);
    prime[0] = prime[1] = false;
    for (int64_t p = 2; p * p <= limit; ++p)
        if (prime[p])
            for (int64_t m = p * p; m <= limit; m += p) prime[m] = false;
    return prime;
}

TEST(PrimesAnswers, IsPrime) {
    struct Case {
        const char* n;
        const char* is_prime;
        const char* smallest_prime_factor;
    };
    const Case cases[] = {
        {"97", "true", "97"},  // the worked example
        {"0", "false", "null"},  // lowest accepted n; 0 and 1 have no prime factor
        {"1", "false", "null"},
        {"2", "true", "2"},
        {"4", "false", "2"},
        {"91", "false", "7"},
        {"561", "false", "3"},  // a Carmichael number: fools Fermat, not the strong test
        {"1000003", "true", "1000003"},
        {"999999000001", "true", "999999000001"},
        {"999998990000099", "false", "9999991"},  // 9999991 · 99999989: found by Pollard's rho
        {"999997874844049", "false", "31622743"},  // 31622743²: found by the square step
        {"999999999999989", "true", "999999999999989"},  // the largest prime below the bound
        {"999999999999999", "false", "3"},
        {"1000000000000000", "false", "2"},  // highest accepted n
    };
    for (const Case& c : cases) {
        Answer a = answer("is_prime", n_input(c.n));
        ASSERT_EQ(a.outcome, "SOLVED") << c.n << ": " << a.message;
        EXPECT_EQ(a.value("is_prime"), c.is_prime) << c.n;
        EXPECT_EQ(a.value("smallest_prime_factor"), c.smallest_prime_factor) << c.n;
    }
}

TEST(PrimesAnswers, NeighbouringPrimes) {
    struct Case {
        const char* key;
        const char* n;
        const char* prime;
    };
    const Case cases[] = {
        {"next_prime", "100", "101"},  // the worked example
        {"next_prime", "0", "2"},  // lowest accepted n
        {"next_prime", "1", "2"},
        {"next_prime", "2", "3"},  // strictly greater
        {"next_prime", "1000", "1009"},
        {"next_prime", "1000000000000000", "1000000000000037"},  // beyond the input bound
        {"previous_prime", "100", "97"},  // the worked example
        {"previous_prime", "3", "2"},  // lowest accepted n
        {"previous_prime", "4", "3"},
        {"previous_prime", "1000", "997"},
        {"previous_prime", "1000000000000000", "999999999999989"},
    };
    for (const Case& c : cases) {
        Answer a = answer(c.key, n_input(c.n));
        ASSERT_EQ(a.outcome, "SOLVED") << c.key << " " << c.n << ": " << a.message;
        EXPECT_EQ(a.value("prime"), c.prime) << c.key << " " << c.n;
    }
}

TEST(PrimesAnswers, Refusals) {
    struct Case {
        const char* key;
        const char* n;
        const char* message;
    };
    const Case cases[] = {
        {"is_prime", "-7", "n: must be at least 0, got -7."},
        {"is_prime", "1000000000000001", "n: must be at most 1000000000000000, got 1000000000000001."},
        {"is_prime", "2.5", "n: expected a whole number written exactly, got 2.5."},
        {"next_prime", "-1", "n: must be at least 0, got -1."},
        {"next_prime", "1000000000000001", "n: must be at most 1000000000000000, got 1000000000000001."},
        {"previous_prime", "2", "n: must be at least 3, got 2."},
        {"previous_prime", "1000000000000001", "n: must be at most 1000000000000000, got 1000000000000001."},
    };
    for (const Case& c : cases) {
        Answer a = answer(c.key, n_input(c.n));
        EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.key << " " << c.n;
        EXPECT_EQ(a.message, c.message) << c.key << " " << c.n;
    }
}

TEST(PrimesAnswers, AgreeWithASieve) {
    const int64_t limit = 1200;
    std::vector<bool> prime = sieve(limit + 100);
    for (int64_t n = 0; n <= limit; ++n) {
        std::string in = n_input(std::to_string(n));
        EXPECT_EQ(answer("is_prime", in).value("is_prime"), prime[n] ? "true" : "false") << n;
        int64_t next = n + 1;
        while (!prime[next]) ++next;
        EXPECT_EQ(answer("next_prime", in).value("prime"), std::to_string(next)) << n;
        if (n >= 3) {
            int64_t previous = n - 1;
            while (!prime[previous]) --previous;
            EXPECT_EQ(answer("previous_prime", in).value("prime"), std::to_string(previous)) << n;
        }
    }
}

// Near the top of the range: the prime after n is prime, and the prime before
// it is n itself when n is prime, else a number below n.
TEST(PrimesAnswers, NeighboursOfLargeNumbersAgree) {
    std::mt19937_64 rng(20240611);
    std::uniform_int_distribution<int64_t> pick(100000000000000, 999999999999900);  // the next prime stays within the bound
    for (int i = 0; i < 40; ++i) {
        int64_t n = pick(rng);
        bool n_prime = answer("is_prime", n_input(std::to_string(n))).value("is_prime") == "true";
        Answer next = answer("next_prime", n_input(std::to_string(n)));
        ASSERT_EQ(next.outcome, "SOLVED") << n;
        std::string p = next.value("prime");
        EXPECT_EQ(answer("is_prime", n_input(p)).value("is_prime"), "true") << p;
        int64_t back = std::stoll(answer("previous_prime", n_input(p)).value("prime"));
        if (n_prime)
            EXPECT_EQ(back, n);
        else
            EXPECT_LT(back, n);
    }
}

}  // namespace
}  // namespace wy::dm::testing
