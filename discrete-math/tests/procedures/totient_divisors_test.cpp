// Divisors from a factorisation, the refusals of euler_phi and
// divisor_functions, and their checks handed right and wrong answers.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "procedure_fixture.hpp"
#include "property.hpp"
#include "procedures/shared/divisors.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm::testing {
namespace {

using I = int64_t;

// The input maps each prime to its exponent, and a number has the product of (exponent + 1)
// divisors: 2^2 * 7 gives 3 * 2 = 6. An empty map stands for 1, whose only divisor is 1.
TEST(DivisorsFromFactorization, Table) {
    struct Case {
        PyValue factors;
        const char* divisors;
    };
    const Case cases[] = {
        {make_dict({}), "[1]"},
        {py_dict_from_vec({{I{3}, I{0}}}), "[1]"},  // 3^0 only
        {py_dict_from_vec({{I{2}, I{2}}, {I{7}, I{1}}}), "[1, 2, 4, 7, 14, 28]"},
        {py_dict_from_vec({{I{2}, I{3}}, {I{3}, I{2}}, {I{5}, I{1}}}),
         "[1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 18, 20, 24, 30, 36, 40, 45, 60, 72, 90, 120, 180, 360]"},
        {py_dict_from_vec({{I{5}, I{1}}, {I{2}, I{1}}}), "[1, 2, 5, 10]"},  // sorted whatever the key order
    };
    // Comparing the printed form checks order and kind together, since a float divisor would print
    // with a decimal point.
    for (const Case& c : cases)
        EXPECT_EQ(py_repr(divisors_from_factorization(c.factors).value()), c.divisors) << py_repr(c.factors);
    // An exponent whose successor is no machine integer.
    EXPECT_FALSE(divisors_from_factorization(py_dict_from_vec({{I{2}, 1.5}})).ok());
    // 3·2**62 passes 63 bits: the divisors are runtime integers, still ascending.
    PyValue beyond = divisors_from_factorization(py_dict_from_vec({{I{3}, I{1}}, {I{2}, I{62}}})).value();
    // The exponent of 2 runs over 0 to 62 and that of 3 over 0 and 1, so there are 63 * 2 = 126
    // divisors. A wrong size ends the test here, before the fixed indexes below are used.
    ASSERT_EQ(beyond.list_items().size(), 126u);
    // The largest two divisors lie on either side of the signed 64-bit limit, about 9.22 * 10^18:
    // this one still fits and the next does not. Ordering them correctly therefore needs a
    // comparison that works across that limit.
    EXPECT_EQ(py_repr(beyond.list_items()[124]), "6917529027641081856");  // 3·2**61
    EXPECT_EQ(py_repr(beyond.list_items()[125]), "13835058055282163712");
}

// Every n of a seeded spread up to 10**8, from its factorisation by trial
// division: the list is exactly the numbers that divide n, ascending.
TEST(DivisorsFromFactorization, AreTheDivisorsAscending) {
    // The seed is fixed so that a failure can be repeated with the same standard library.
    std::mt19937_64 rng(5);
    for (int i = 0; i < 60; ++i) {
        // The first 30 draws stay at or below 5000 and the other 30 range up to 10^8, so small
        // numbers are covered as well; a single wide range would hardly ever give one.
        int64_t n = std::uniform_int_distribution<int64_t>(1, i < 30 ? 5000 : 100000000)(rng);
        std::vector<int64_t> expected;
        // Collects the divisors up to the square root, already ascending. For n = 36 these are 1,
        // 2, 3, 4 and 6.
        for (int64_t d = 1; d * d <= n; ++d)
            if (n % d == 0) expected.push_back(d);
        // Walking the small divisors downwards gives their cofactors in ascending order: for 36,
        // after 1, 2, 3, 4, 6 come 9, 12, 18, 36. The root 6 is skipped because it is its own
        // cofactor and would appear twice. The starting size is read once, so the appended values
        // are not visited, and access by index stays valid when the vector grows.
        for (size_t k = expected.size(); k-- > 0;)
            if (expected[k] * expected[k] != n) expected.push_back(n / expected[k]);
        std::string text = "[";
        // Writes the expected list in the form py_repr gives, with a comma and a space between
        // items and none before the first.
        for (size_t k = 0; k < expected.size(); ++k) text += (k ? ", " : "") + std::to_string(expected[k]);
        text += "]";
        PyValue factors = factorize_trial(PyValue(n)).value();
        EXPECT_EQ(py_repr(divisors_from_factorization(factors).value()), text) << n;
    }
}

// The two bodies have different upper limits, 10^15 for euler_phi and 10^12 for divisor_functions.
// Each is tested one past its limit.
TEST(TotientDivisorBodies, Refusals) {
    EXPECT_EQ(error_message(euler_phi(I{0})), "n must be at least 1");
    EXPECT_EQ(error_message(euler_phi(I{1000000000000001})), "n must be at most 1000000000000000 in size");
    EXPECT_EQ(error_message(divisor_functions(I{0})), "n must be at least 1");
    EXPECT_EQ(error_message(divisor_functions(I{1000000000001})), "n must be at most 1000000000000 in size");
    EXPECT_EQ(error_message(divisor_functions(0.5)), "n must be a whole number");
}

// The body's phi against a count of the units modulo n, on seeded n of every length up to 2·10**5.
TEST(EulerPhiBody, SeededNumbersMatchCounting) {
    check_against(
        "phi counts the units", 17, 80, [](Draws& d) { return d.spread(1, 200000); },
        [](int64_t n) { return show(euler_phi(I{n})); },
        [](int64_t n) {
            // Counts by definition, independent of any factorisation: for n = 12 the units are 1,
            // 5, 7 and 11, so phi is 4. Starting at 1 and including n makes n = 1 give 1, because
            // gcd(1, 1) is 1. The loop takes n steps, which is why the draws stop at 200000.
            int64_t units = 0;
            for (int64_t k = 1; k <= n; ++k) units += std::gcd(k, n) == 1;
            return "{'phi': " + std::to_string(units) + "}";
        });
}

TEST(EulerPhiCheck, Residuals) {
    struct Case {
        I n;
        PyValue phi;
        double residual;
    };
    // The expected values follow from the product formula: 3000 = 2^3 * 3 * 5^3 gives 3000 * 1/2 *
    // 2/3 * 4/5 = 800, and 3001 is prime, so phi is 3000. These two numbers sit on either side of
    // the check's change of method; if that boundary moves, they must move with it to keep both
    // ways covered.
    const Case cases[] = {
        {36, I{12}, 0},
        {36, I{13}, 1},
        {36, 12.0, 1},
        {36, true, 1},
        {3000, I{800}, 0},  // counted directly
        {3000, I{801}, 1},
        {3001, I{3000}, 0},  // by the product formula
        {3001, I{2999}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(residual_of("euler_phi", integer_input("n", c.n), make_dict({{"phi", c.phi}})), c.residual)
            << c.n << " " << py_repr(c.phi);
}

// Nothing is validated or derived here, so a case can combine outputs that contradict each other.
PyValue divisor_outputs(PyValue count, PyValue sum, PyValue proper, const char* word, PyValue divisors) {
    return make_dict({{"count", count},
                      {"sum", sum},
                      {"proper_sum", proper},
                      {"classification", word},
                      {"divisors", divisors}});
}

PyValue ints(std::initializer_list<PyValue> items) { return make_list(items); }

// The classification compares the proper sum, sum - n, with n: 56 - 28 = 28 is perfect, 28 - 12 =
// 16 is abundant for 12, and 14 - 13 = 1 is deficient for 13.
TEST(CheckDivisorFunctions, Verdicts) {
    PyValue d28 = ints({I{1}, I{2}, I{4}, I{7}, I{14}, I{28}});
    PyValue d12 = ints({I{1}, I{2}, I{3}, I{4}, I{6}, I{12}});
    struct Case {
        const char* why;
        I n;
        PyValue outputs;
        bool verdict;
    };
    // Some wrong rows are consistent within themselves, so that one particular test has to catch
    // them. In "not a divisor" the list does add up to 55, and 27 is deficient, so only the
    // division of 28 by 3 gives it away. In "wrong sum" 57, 29 and "abundant" agree with each
    // other but not with the list, which adds up to 56.
    const Case cases[] = {
        {"perfect", 28, divisor_outputs(I{6}, I{56}, I{28}, "perfect", d28), true},
        {"abundant", 12, divisor_outputs(I{6}, I{28}, I{16}, "abundant", d12), true},
        {"deficient prime", 13, divisor_outputs(I{2}, I{14}, I{1}, "deficient", ints({I{1}, I{13}})), true},
        {"one", 1, divisor_outputs(I{1}, I{1}, I{0}, "deficient", ints({I{1}})), true},
        {"float count", 28, divisor_outputs(6.0, I{56}, I{28}, "perfect", d28), false},
        {"wrong count", 28, divisor_outputs(I{7}, I{56}, I{28}, "perfect", d28), false},
        {"repeat", 28, divisor_outputs(I{6}, I{56}, I{28}, "perfect", ints({I{1}, I{2}, I{2}, I{7}, I{14}, I{28}})),
         false},
        {"misplaced", 28,
         divisor_outputs(I{6}, I{56}, I{28}, "perfect", ints({I{2}, I{1}, I{4}, I{7}, I{14}, I{28}})), false},
        {"not a divisor", 28,
         divisor_outputs(I{6}, I{55}, I{27}, "deficient", ints({I{1}, I{2}, I{3}, I{7}, I{14}, I{28}})), false},
        {"wrong sum", 28, divisor_outputs(I{6}, I{57}, I{29}, "abundant", d28), false},
        {"wrong proper sum", 28, divisor_outputs(I{6}, I{56}, I{27}, "perfect", d28), false},
        {"wrong word", 28, divisor_outputs(I{6}, I{56}, I{28}, "Perfect", d28), false},
    };
    for (const Case& c : cases) {
        // The check is called directly here, so a False verdict can be told from an error; through
        // the residual both would read as 1.
        PyValueResult r = check_divisor_functions(D({{"n", c.n}}), c.outputs);
        ASSERT_TRUE(r.ok()) << c.why << ": " << error_message(r);
        EXPECT_EQ(py_repr(r.value()), c.verdict ? "True" : "False") << c.why;
    }
    // Without `divisors` the check stops before comparing anything; the finish rejects.
    PyValue partial = make_dict({{"count", I{6}}});
    EXPECT_FALSE(check_divisor_functions(D({{"n", I{28}}}), partial).ok());
    EXPECT_EQ(residual_of("divisor_functions", integer_input("n", 28), partial), 1.0);
}

}  // namespace
}  // namespace wy::dm::testing
