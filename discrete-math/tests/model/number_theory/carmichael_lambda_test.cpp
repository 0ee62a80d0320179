// carmichael_lambda through the engine's JSON entry with the real model: the
// worked example, prime powers, both sides of the check's switch of
// factorisation at 10**10, refusals, and small n against the definition.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

#include "answer.hpp"
#include "property.hpp"

namespace wy::dm::testing {
namespace {

TEST(CarmichaelLambdaAnswers, Table) {
    struct Case {
        int64_t n;
        const char* lambda;
    };
    const Case cases[] = {
        {15, "4"},  // the worked example
        {1, "1"},  // lowest accepted n: not factorised
        {2, "1"},
        {3, "2"},
        {4, "2"},  // 2^2 follows p^(e-1)(p-1)
        {8, "2"},  // from 2^3 on, 2^(e-2)
        {16, "4"},
        {32, "8"},
        {1024, "256"},
        {562949953421312, "140737488355328"},  // 2^49 -> 2^47
        {100, "20"},
        {101, "100"},
        {561, "80"},
        {562, "280"},
        {720, "12"},  // lcm(4, 6, 4)
        {9999999999, "109080"},  // the check's last trial-division n
        {10000000000, "500000000"},  // the check's first n factorised by rho
        {6469693230, "55440"},  // primes to 29: no witness base is coprime
        {999999999999989, "999999999999988"},
        {999999013262797, "55555497223182"},  // 31622743 · 31622779
        {1000000000000000, "50000000000000"},  // highest accepted n
    };
    for (const Case& c : cases) {
        Answer a = answer("carmichael_lambda", n_input(c.n));
        ASSERT_EQ(a.outcome, "SOLVED") << c.n << ": " << a.message;
        EXPECT_EQ(a.value("lambda"), c.lambda) << c.n;
    }
}

TEST(CarmichaelLambdaAnswers, Refusals) {
    EXPECT_EQ(answer("carmichael_lambda", n_input(0)).message, "n: must be at least 1, got 0.");
    EXPECT_EQ(answer("carmichael_lambda", n_input(1000000000000001)).message,
              "n: must be at most 1000000000000000, got 1000000000000001.");
}

// The exponent of the group of units modulo n: the lcm of the orders of its elements.
int64_t lambda_by_definition(int64_t n) {
    int64_t exponent = 1;
    for (int64_t a = 1; a < n; ++a) {
        if (std::gcd(a, n) != 1) continue;
        int64_t order = 1;
        for (int64_t x = a; x != 1; x = x * a % n) ++order;
        exponent = std::lcm(exponent, order);
    }
    return exponent;
}

TEST(CarmichaelLambdaAnswers, SmallNumbersMatchTheDefinition) {
    for (int64_t n = 1; n <= 300; ++n)
        EXPECT_EQ(answer("carmichael_lambda", n_input(n)).value("lambda"), std::to_string(lambda_by_definition(n)))
            << n;
}

TEST(CarmichaelLambdaAnswers, SeededNumbersMatchTheDefinition) {
    check_against(
        "lambda is the exponent of the unit group", 41, 40, [](Draws& d) { return d.integer(301, 3000); },
        [](int64_t n) { return answer("carmichael_lambda", n_input(n)).value("lambda"); },
        [](int64_t n) { return std::to_string(lambda_by_definition(n)); });
}

}  // namespace
}  // namespace wy::dm::testing
