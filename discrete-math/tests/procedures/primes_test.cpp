// The bodies' own refusals of is_prime, next_prime and previous_prime, and
// their checks handed wrong answers.
#include <gtest/gtest.h>

#include "procedure_fixture.hpp"

namespace wy::dm::testing {
namespace {

TEST(PrimesBodies, Refusals) {
    struct Case {
        PyValueResult (*body)(const PyValue&);
        PyValue n;
        const char* message;
    };
    const Case cases[] = {
        {is_prime, int64_t{-1}, "n must be at least 0"},
        {is_prime, int64_t{1000000000000001}, "n must be at most 1000000000000000 in size"},
        {is_prime, 7.5, "n must be a whole number"},
        {is_prime, true, "n must be a whole number"},
        {next_prime, int64_t{-1}, "n must be at least 0"},
        {previous_prime, int64_t{2}, "n must be at least 3"},
        {previous_prime, int64_t{1000000000000001}, "n must be at most 1000000000000000 in size"},
    };
    for (const Case& c : cases) {
        PyValueResult r = c.body(c.n);
        ASSERT_FALSE(r.ok()) << c.message;
        EXPECT_EQ(r.error().kind, ErrorKind::Value);
        EXPECT_EQ(r.error().message, c.message);
    }
    // A whole float is accepted as its int.
    EXPECT_TRUE(is_prime(97.0).ok());
}

TEST(PrimesChecks, IsPrime) {
    struct Case {
        int64_t n;
        PyValue is_prime;
        PyValue smallest;
        double residual;
    };
    const Case cases[] = {
        {97, true, int64_t{97}, 0},
        {91, false, int64_t{7}, 0},
        {1, false, PyValue(), 0},
        {91, true, int64_t{7}, 1},  // wrong verdict
        {91, int64_t{0}, int64_t{7}, 1},  // the int 0 is no bool
        {91, false, int64_t{91}, 1},  // 91 is no prime factor
        {91, false, int64_t{5}, 1},  // does not divide
        {91, false, 7.0, 1},  // a float factor
        {97, true, int64_t{1}, 1},  // 1 divides but is no prime
        {1, false, int64_t{1}, 1},  // below 2 the factor is None
    };
    for (const Case& c : cases) {
        PyValue out = make_dict({{"is_prime", c.is_prime}, {"smallest_prime_factor", c.smallest}});
        EXPECT_EQ(residual_of("is_prime", integer_input("n", c.n), out), c.residual)
            << c.n << " " << py_repr(c.is_prime) << " " << py_repr(c.smallest);
    }
    // A missing output is a rejection, not a crash.
    EXPECT_EQ(residual_of("is_prime", integer_input("n", 97), make_dict({{"is_prime", true}})), 1.0);
}

TEST(PrimesChecks, NeighbouringPrimes) {
    struct Case {
        const char* key;
        int64_t n;
        PyValue prime;
        double residual;
    };
    const Case cases[] = {
        {"next_prime", 100, int64_t{101}, 0},
        {"next_prime", 100, int64_t{103}, 1},  // skips 101
        {"next_prime", 100, int64_t{100}, 1},  // not above n
        {"next_prime", 100, int64_t{102}, 1},  // no prime
        {"next_prime", 100, 101.0, 1},  // a float
        {"previous_prime", 100, int64_t{97}, 0},
        {"previous_prime", 100, int64_t{89}, 1},  // skips 97
        {"previous_prime", 100, int64_t{101}, 1},  // not below n
        {"previous_prime", 3, true, 1},  // True is no int, though it equals 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(residual_of(c.key, integer_input("n", c.n), make_dict({{"prime", c.prime}})), c.residual)
            << c.n << " " << py_repr(c.prime);
}

}  // namespace
}  // namespace wy::dm::testing
