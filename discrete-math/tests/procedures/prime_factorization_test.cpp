// Pollard's rho and the shared factorisations it serves, the body's refusals,
// and check_prime_factorization handed right and wrong answers.
#include <gtest/gtest.h>

#include "procedure_fixture.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm::testing {
namespace {

// Works upward from the search for one divisor to whole factorisations, then to the check that
// judges a finished answer. Divisors and factor dicts are compared in printed form, so the divisor
// chosen and the order of the keys count too. The outputs helper builds the dict that
// check_prime_factorization is given, and many verdict rows spoil one part of the right answer for
// 360. Malformed answers are run twice, directly for the error and through residual_of for the
// residual.
TEST(PollardRho, Divisors) {
    struct Case {
        int64_t n;
        // The exact divisor is pinned, so a change to the search that finds another valid one also
        // fails here.
        int64_t divisor;
    };
    const Case cases[] = {
        {1000, 2},  // even: no search
        {8051, 97},  // 83 · 97, found with c = 1
        {10403, 101},  // 101 · 103
        {21, 3},  // c = 1 only finds 21 itself; c = 2 finds 3
        {165731, 3127},  // 53 · 53 · 59: a composite divisor
    };
    for (const Case& c : cases) EXPECT_EQ(py_repr(pollard_rho(c.n).value()), std::to_string(c.divisor)) << c.n;
}

// 1 and odd primes have no divisor to find: refused instead of searched for ever.
TEST(PollardRho, RefusesNumbersWithoutADivisor) {
    for (int64_t n : {int64_t{1}, int64_t{3}, int64_t{13}, int64_t{999999999999989}}) {
        PyValueResult r = pollard_rho(n);
        ASSERT_FALSE(r.ok()) << n;
        EXPECT_EQ(r.error().kind, ErrorKind::Value) << n;
    }
}

TEST(Factorize, Table) {
    struct Case {
        int64_t n;
        const char* factors;
    };
    const Case cases[] = {
        {1, "{}"},
        {2, "{2: 1}"},
        {360, "{2: 3, 3: 2, 5: 1}"},
        {2809, "{53: 2}"},  // 53²: the square step
        {148877, "{53: 3}"},  // 53³: rho on a prime power
        {3127, "{53: 1, 59: 1}"},  // 59 is popped first, the keys still ascend
        {999999999999989, "{999999999999989: 1}"},
        {1000000000000000, "{2: 15, 5: 15}"},  // trial division alone
        {999999013262797, "{31622743: 1, 31622779: 1}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(py_repr(factorize(c.n).value()), c.factors) << c.n;
        // The three rows near 10**15 go through factorize alone; for a prime of that size, trial
        // division would have to reach the square root, about 31.6 million.
        if (c.n < 10000000000) {
            EXPECT_EQ(py_repr(factorize_trial(c.n).value()), c.factors) << c.n;
        }
    }
    // 0 and negative numbers give the same empty dict as 1, so an empty result does not prove that
    // n was 1.
    for (int64_t n : {0, -5}) EXPECT_EQ(py_repr(factorize_trial(n).value()), "{}") << n;
    // 7 must still be tried when 7 · 7 equals n; a bound that stopped short of the root would
    // leave 49 as a prime.
    EXPECT_EQ(py_repr(factorize_trial(49).value()), "{7: 2}");
}

// The body is stricter than factorize, which answers {} for 1 in the table above.
TEST(PrimeFactorizationBody, Refusals) {
    EXPECT_EQ(error_message(prime_factorization(int64_t{1})), "n must be at least 2");
    EXPECT_EQ(error_message(prime_factorization(int64_t{1000000000000001})),
              "n must be at most 1000000000000000 in size");
    EXPECT_EQ(error_message(prime_factorization(2.5)), "n must be a whole number");
}

// In a right answer distinct is the number of pairs and with_multiplicity the sum of the
// exponents: 360 = 2³·3²·5 has 3 and 3 + 2 + 1 = 6. Note that largest comes before smallest.
PyValue outputs(PyValue factorization, PyValue distinct, PyValue with_multiplicity, PyValue largest,
                PyValue smallest) {
    return make_dict({{"factorization", factorization},
                      {"distinct_primes", distinct},
                      {"prime_factors_with_multiplicity", with_multiplicity},
                      {"largest_prime_factor", largest},
                      {"smallest_prime_factor", smallest},
                      {"text", "whatever"}});  // never read
}

TEST(CheckPrimeFactorization, Verdicts) {
    using I = int64_t;
    struct Case {
        const char* why;
        I n;
        PyValue outputs;
        bool verdict;
    };
    // Rows with a bad base keep the other figures in step with it, so that the rule named in why
    // has to reject them. With 1 listed, the product is still 360, there are 4 bases, the
    // exponents sum to 7 and the smallest is 1.
    const Case cases[] = {
        {"right", 360, outputs(nested({{I{2}, I{3}}, {I{3}, I{2}}, {I{5}, I{1}}}), I{3}, I{6}, I{5}, I{2}), true},
        {"a prime", 13, outputs(nested({{I{13}, I{1}}}), I{1}, I{1}, I{13}, I{13}), true},
        {"not ascending", 360, outputs(nested({{I{3}, I{2}}, {I{2}, I{3}}, {I{5}, I{1}}}), I{3}, I{6}, I{5}, I{2}),
         false},
        {"repeated prime", 360,
         outputs(nested({{I{2}, I{2}}, {I{2}, I{1}}, {I{3}, I{2}}, {I{5}, I{1}}}), I{3}, I{6}, I{5}, I{2}), false},
        {"1 listed", 360, outputs(nested({{I{1}, I{1}}, {I{2}, I{3}}, {I{3}, I{2}}, {I{5}, I{1}}}), I{4}, I{7},
                                  I{5}, I{1}),
         false},
        {"4 listed", 16, outputs(nested({{I{4}, I{2}}}), I{1}, I{2}, I{4}, I{4}), false},
        {"91 listed", 91, outputs(nested({{I{91}, I{1}}}), I{1}, I{1}, I{91}, I{91}), false},
        {"exponent 0", 40, outputs(nested({{I{2}, I{3}}, {I{3}, I{0}}, {I{5}, I{1}}}), I{3}, I{4}, I{5}, I{2}), false},
        {"float exponent", 40, outputs(nested({{I{2}, 3.0}, {I{5}, I{1}}}), I{2}, I{4}, I{5}, I{2}), false},
        {"wrong product", 720, outputs(nested({{I{2}, I{3}}, {I{3}, I{2}}, {I{5}, I{1}}}), I{3}, I{6}, I{5}, I{2}),
         false},
        {"empty list", 2, outputs(nested({}), I{0}, I{0}, I{2}, I{2}), false},
        {"wrong largest", 360, outputs(nested({{I{2}, I{3}}, {I{3}, I{2}}, {I{5}, I{1}}}), I{3}, I{6}, I{3}, I{2}),
         false},
        {"float largest", 360, outputs(nested({{I{2}, I{3}}, {I{3}, I{2}}, {I{5}, I{1}}}), I{3}, I{6}, 5.0, I{2}),
         false},
        {"wrong smallest", 360, outputs(nested({{I{2}, I{3}}, {I{3}, I{2}}, {I{5}, I{1}}}), I{3}, I{6}, I{5}, I{3}),
         false},
        {"wrong distinct", 360, outputs(nested({{I{2}, I{3}}, {I{3}, I{2}}, {I{5}, I{1}}}), I{6}, I{6}, I{5}, I{2}),
         false},
        {"wrong multiplicity", 360,
         outputs(nested({{I{2}, I{3}}, {I{3}, I{2}}, {I{5}, I{1}}}), I{3}, I{3}, I{5}, I{2}), false},
    };
    for (const Case& c : cases) {
        PyValueResult r = check_prime_factorization(D({{"n", c.n}}), c.outputs);
        // A wrong answer of the right shape must come back as False; an error counts as a failure
        // here.
        ASSERT_TRUE(r.ok()) << c.why << ": " << error_message(r);
        // The repr tells a bool from an int: 1 would print as 1, not True.
        EXPECT_EQ(py_repr(r.value()), c.verdict ? "True" : "False") << c.why;
    }
}

TEST(CheckPrimeFactorization, MalformedAnswersFail) {
    using I = int64_t;
    // A member that is no pair: Value "unpack", which the finish turns into residual 1.
    PyValue triple = outputs(nested({{I{2}, I{3}, I{1}}}), I{1}, I{3}, I{2}, I{2});
    // Apart from the extra third member the answer is right, 2³ = 8 with matching figures, so the
    // shape alone causes the error.
    EXPECT_EQ(error_message(check_prime_factorization(D({{"n", I{8}}}), triple)), "unpack");
    // 1.0 also shows that the finish still reported outputs, since residual_of gives -1.0 for
    // another kind of outcome.
    EXPECT_EQ(residual_of("prime_factorization", integer_input("n", 8), triple), 1.0);
    // A missing output.
    PyValue partial = make_dict({{"factorization", nested({{I{2}, I{3}}})}});
    // The factorization itself is right for 8; the absent keys alone make this an error, whose
    // kind is left open.
    EXPECT_FALSE(check_prime_factorization(D({{"n", I{8}}}), partial).ok());
    EXPECT_EQ(residual_of("prime_factorization", integer_input("n", 8), partial), 1.0);
}

}  // namespace
}  // namespace wy::dm::testing
