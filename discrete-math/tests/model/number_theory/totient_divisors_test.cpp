// euler_phi and divisor_functions through the engine's JSON entry with the
// real model: worked examples, bounds, the perfect/abundant/deficient verdict,
// refusals, and small n against direct counting.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

// Checks Euler's totient and the divisor functions by sending one n at a time and reading single
// named values from the answer. Larger n are compared with fixed results, while every n up to 500
// is compared with a direct count of coprime numbers or a list of divisors found by trial. Values
// are compared as JSON text, so a string result carries its quotes. A last table pins the refusals
// of both capabilities, whose upper limits differ.
TEST(TotientAnswers, Table) {
    struct Case {
        int64_t n;
        const char* phi;
    };
    // The expected values follow from the primes of n: 36 * 1/2 * 2/3 = 12, and 10**15 * 1/2 * 4/5
    // = 4 * 10**14.
    const Case cases[] = {
        {36, "12"},  // the worked example
        {1, "1"},  // lowest accepted n: the empty factorisation
        {2, "1"},
        {100, "40"},
        {3000, "800"},  // the check's last direct count
        {3001, "3000"},  // the check's first product formula (3001 is prime)
        {999999999999989, "999999999999988"},
        {999999013262797, "999998950017276"},  // (31622743 - 1)(31622779 - 1)
        {1000000000000000, "400000000000000"},  // highest accepted n
    };
    for (const Case& c : cases) {
        Answer a = answer("euler_phi", n_input(c.n));
        // A fatal check, so no value is read from an answer that was not solved; it also ends the
        // table at that row.
        ASSERT_EQ(a.outcome, "SOLVED") << c.n << ": " << a.message;
        EXPECT_EQ(a.value("phi"), c.phi) << c.n;
    }
}

TEST(TotientAnswers, SmallNumbersMatchACount) {
    for (int64_t n = 1; n <= 500; ++n) {
        int64_t coprime = 0;
        // Each comparison adds 0 or 1. For n = 12 the numbers 1, 5, 7 and 11 count, giving 4; for
        // n = 1 the upper end k = n itself counts, giving 1.
        for (int64_t k = 1; k <= n; ++k) coprime += std::gcd(k, n) == 1;
        EXPECT_EQ(answer("euler_phi", n_input(n)).value("phi"), std::to_string(coprime)) << n;
    }
}

TEST(DivisorFunctionsAnswers, Table) {
    struct Case {
        int64_t n;
        const char* count;
        const char* sum;
        const char* proper_sum;
        const char* classification;
    };
    // In each row proper_sum is sum - n, and the verdict compares it with n. For 360 = 2^3 * 3^2 *
    // 5 the count is 4 * 3 * 2 = 24, the sum 15 * 13 * 6 = 1170, and 1170 - 360 = 810 is above
    // 360, hence abundant.
    const Case cases[] = {
        {360, "24", "1170", "810", "\"abundant\""},  // the worked example
        {1, "1", "1", "0", "\"deficient\""},  // lowest accepted n
        {6, "4", "12", "6", "\"perfect\""},
        {28, "6", "56", "28", "\"perfect\""},
        {12, "6", "28", "16", "\"abundant\""},
        {13, "2", "14", "1", "\"deficient\""},
        {10000000000, "121", "24987792457", "14987792457", "\"abundant\""},  // the check's last trial division
        {10000000001, "8", "10102223208", "102223207", "\"deficient\""},  // the check's first rho
        {963761198400, "6720", "5531765944320", "4568004745920", "\"abundant\""},  // most divisors below the bound
        {1000000000000, "169", "2499694822171", "1499694822171", "\"abundant\""},  // highest accepted n
    };
    for (const Case& c : cases) {
        Answer a = answer("divisor_functions", n_input(c.n));
        ASSERT_EQ(a.outcome, "SOLVED") << c.n << ": " << a.message;
        EXPECT_EQ(a.value("count"), c.count) << c.n;
        EXPECT_EQ(a.value("sum"), c.sum) << c.n;
        EXPECT_EQ(a.value("proper_sum"), c.proper_sum) << c.n;
        EXPECT_EQ(a.value("classification"), c.classification) << c.n;
    }
    // The table rows do not look at the divisor list itself, so it is compared here for 360 and
    // for 1, whose only divisor is itself.
    EXPECT_EQ(answer("divisor_functions", n_input(360)).value("divisors"),
              "[1,2,3,4,5,6,8,9,10,12,15,18,20,24,30,36,40,45,60,72,90,120,180,360]");
    EXPECT_EQ(answer("divisor_functions", n_input(1)).value("divisors"), "[1]");
}

TEST(DivisorFunctionsAnswers, SmallNumbersMatchTrialDivision) {
    for (int64_t n = 1; n <= 500; ++n) {
        // The opening bracket is already in the string, so a size above 1 means a divisor has been
        // written and a comma is due: n = 6 gives [1,2,3,6].
        std::string divisors = "[";
        for (int64_t d = 1; d <= n; ++d)
            if (n % d == 0) divisors += (divisors.size() > 1 ? "," : "") + std::to_string(d);
        EXPECT_EQ(answer("divisor_functions", n_input(n)).value("divisors"), divisors + "]") << n;
    }
}

TEST(TotientDivisorAnswers, Refusals) {
    struct Case {
        const char* key;
        int64_t n;
        const char* message;
    };
    // The upper rows lie one past each limit: 10**15 for euler_phi, but 10**12 for
    // divisor_functions.
    const Case cases[] = {
        {"euler_phi", 0, "n: must be at least 1, got 0."},
        {"euler_phi", 1000000000000001, "n: must be at most 1000000000000000, got 1000000000000001."},
        {"divisor_functions", 0, "n: must be at least 1, got 0."},
        {"divisor_functions", 1000000000001, "n: must be at most 1000000000000, got 1000000000001."},
    };
    for (const Case& c : cases) {
        Answer a = answer(c.key, n_input(c.n));
        EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.key << " " << c.n;
        EXPECT_EQ(a.message, c.message) << c.key << " " << c.n;
    }
}

}  // namespace
}  // namespace wy::dm::testing
