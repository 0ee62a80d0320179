// Factorisation: the dicts of both routines, checked by multiplying back, and
// Pollard's rho with its refusal of the numbers it would search for ever.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "procedures/frame/prelude.hpp"
#include "procedures/shared/factorize.hpp"
#include "procedures/shared/primality.hpp"
#include "py/work_limit.hpp"
#include "stepwise_twin.hpp"

namespace wy::dm {
namespace {

PyValue factor_num(const char* digits) { return py_int(PyValue(digits)).value(); }

std::string factor_outcome(const PyValueResult& r) {
    if (r.ok()) return py_repr(r.value());
    if (r.error().kind == ErrorKind::Value) return "Value: " + r.error().message;
    return py_error_debug_fmt(r.error());
}

TEST(Factorize, Table) {
    const struct {
        const char *n, *expected;
    } cases[] = {
        {"1", "{}"},
        {"2", "{2: 1}"},
        {"360", "{2: 3, 3: 2, 5: 1}"},
        {"2809", "{53: 2}"},             // 53²: the square step
        {"148877", "{53: 3}"},           // 53³: not a square, split by rho
        {"3127", "{53: 1, 59: 1}"},      // 59 is counted first, the keys still ascend
        {"165731", "{53: 2, 59: 1}"},    // rho gives the composite 3127
        {"999999999999989", "{999999999999989: 1}"},
        {"1000000000000000", "{2: 15, 5: 15}"},
        {"999999999999999", "{3: 3, 31: 1, 37: 1, 41: 1, 271: 1, 2906161: 1}"},
        {"999966000289", "{999983: 2}"},  // square of a prime above 47
        {"994009", "{997: 2}"},
        {"614889782588491410", "{2: 1, 3: 1, 5: 1, 7: 1, 11: 1, 13: 1, 17: 1, 19: 1, 23: 1, 29: 1, 31: 1, 37: 1, 41: 1, 43: 1, 47: 1}"},
    };
    for (const auto& c : cases) EXPECT_EQ(factor_outcome(factorize(factor_num(c.n))), c.expected) << c.n;
}

TEST(Factorize, ZeroIsRefusedNotDividedForEver) {
    auto r = factorize(PyValue(0));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrorKind::Value);
    EXPECT_TRUE(factorize(PyValue(-12)).ok());  // no caller passes it; it only has to end
}

TEST(FactorizeTrial, Table) {
    const struct {
        const char *n, *expected;
    } cases[] = {
        {"-12", "{}"}, {"0", "{}"}, {"1", "{}"}, {"2", "{2: 1}"}, {"49", "{7: 2}"}, {"97", "{97: 1}"},
        {"360", "{2: 3, 3: 2, 5: 1}"}, {"3127", "{53: 1, 59: 1}"}, {"9999999967", "{9999999967: 1}"},
    };
    for (const auto& c : cases) EXPECT_EQ(factor_outcome(factorize_trial(factor_num(c.n))), c.expected) << c.n;
}

// Ascending primes (by the check-side test) whose powers multiply back to n.
void expect_factorisation_of(const PyValue& n, const PyValue& f) {
    PyValue product(1);
    PyValue previous(1);
    for (const auto& [p, e] : f.dict_items()) {
        ASSERT_TRUE(verify_prime(p).value()) << py_repr(n) << ": " << py_repr(f);
        ASSERT_TRUE((previous < p).value()) << py_repr(n) << ": " << py_repr(f);
        ASSERT_TRUE((PyValue(1) <= e).value());
        product = (product * py_pow(p, e).value()).value();
        previous = p;
    }
    ASSERT_TRUE(product == n) << py_repr(n) << ": " << py_repr(f);
}

TEST(Factorize, RandomNumbersUpTo10To15MultiplyBack) {
    std::mt19937_64 rng(4242);
    std::uniform_int_distribution<int64_t> any(2, 1000000000000000), factor(2, 40000000);
    for (int i = 0; i < 400; ++i) {
        PyValue n(any(rng));
        expect_factorisation_of(n, factorize(n).value());
    }
    // Products of two or three factors above the trial primes: rho's work.
    for (int i = 0; i < 400; ++i) {
        int64_t a = factor(rng), b = factor(rng);
        int64_t c = i % 3 == 0 ? factor(rng) % 1000 + 53 : 1;
        PyValue n = (PyValue(a) * PyValue(b)).value();
        n = (n * PyValue(c)).value();
        if ((PyValue(1000000000000000) < n).value()) continue;
        expect_factorisation_of(n, factorize(n).value());
    }
}

TEST(FactorizeTrial, AgreesWithFactorizeOnSmallNumbers) {
    for (int64_t n = 1; n <= 20000; ++n)
        ASSERT_EQ(py_repr(factorize_trial(PyValue(n)).value()), py_repr(factorize(PyValue(n)).value())) << n;
}

// Checks factor their numbers on machine words; the budgets that figures set
// read the steps the runtime loop would have counted.
TEST(FactorizeTrial, WordPathCountsAsTheRuntimeLoop) {
    std::vector<int64_t> ns;
    for (int64_t n = 1; n <= 200; ++n) ns.push_back(n);
    for (int64_t n : {int64_t{1024}, int64_t{3127}, int64_t{9999991}, int64_t{999999999988}, int64_t{999999999989}, int64_t{963761198400}})
        ns.push_back(n);
    for (int64_t n : ns) {
        PyValue v(n);
        testing::expect_same_as_stepwise([&] { return factorize_trial(v); }, [&] { return factorize_trial_stepwise(v); },
                                         std::to_string(n));
    }
}

TEST(PollardRho, Table) {
    const struct {
        const char *n, *expected;
    } cases[] = {
        {"1000", "2"},     // even: at once
        {"8051", "97"},    // 83·97 with c = 1
        {"10403", "101"},  // 101·103 with c = 1
        {"21", "3"},       // c = 1 ends with d = 21; c = 2 gives 3
        {"165731", "3127"},
    };
    for (const auto& c : cases) EXPECT_EQ(factor_outcome(pollard_rho(factor_num(c.n))), c.expected) << c.n;
}

// The walk as written, one gcd a round with plain remainders: x = y = 2, c = 1,
// 2, ...; seven counted steps a round and one for each further c.
std::pair<uint64_t, uint64_t> floyd_by_definition(uint64_t n) {
    auto f = [n](uint64_t v, uint64_t c) { return static_cast<uint64_t>((static_cast<unsigned __int128>(v) * v + c) % n); };
    uint64_t steps = 0;
    for (uint64_t c = 1;; ++c, ++steps) {
        uint64_t x = 2, y = 2, d = 1;
        while (d == 1) {
            x = f(x, c);
            y = f(f(y, c), c);
            steps += 7;
            d = std::gcd(x > y ? x - y : y - x, n);
        }
        if (d != n) return {d, steps};
    }
}

// The machine-word walk stops where the round-by-round walk stops (same
// divisor, same counted steps), on odd composites of every size up to 10**15,
// small ones included, where c = 1 often meets n itself.
TEST(PollardRho, SameDivisorAndStepsAsTheWalkByDefinition) {
    std::mt19937_64 rng(7);
    std::vector<uint64_t> ns{21, 8051, 10403, 165731, 999999013262797, 999998990000099, 999999934999847};
    for (int i = 0; i < 300; ++i) {
        uint64_t top = uint64_t{1} << std::uniform_int_distribution<int>(4, 25)(rng);
        uint64_t a = std::uniform_int_distribution<uint64_t>(3, top)(rng) | 1;
        uint64_t b = std::uniform_int_distribution<uint64_t>(3, top)(rng) | 1;
        ns.push_back(a * b);
    }
    for (uint64_t n : ns) {
        uint64_t before = work_steps();
        PyValueResult d = pollard_rho(PyValue(static_cast<int64_t>(n)));
        uint64_t steps = work_steps() - before;
        ASSERT_TRUE(d.ok()) << n;
        auto [expected, expected_steps] = floyd_by_definition(n);
        EXPECT_EQ(py_repr(d.value()), std::to_string(expected)) << n;
        EXPECT_EQ(steps, expected_steps) << n;
    }
}

TEST(PollardRho, RefusesWhatItWouldSearchForEver) {
    for (const char* n : {"1", "-1", "3", "101", "-7", "999999999999989", "18446744073709551557"}) {
        auto r = pollard_rho(factor_num(n));
        ASSERT_FALSE(r.ok()) << n;
        EXPECT_EQ(r.error().kind, ErrorKind::Value) << n;
    }
    auto t = pollard_rho(PyValue(true));  // True is the int 1
    ASSERT_FALSE(t.ok());
    EXPECT_EQ(t.error().kind, ErrorKind::Value);
}

}  // namespace
}  // namespace wy::dm
