// The two primality tests, written apart, agree with each other and with a
// sieve; the pseudoprimes that fool weaker base sets do not fool them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "procedures/frame/prelude.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {
namespace {

// Runs primality_test and verify_prime side by side through two thin wrappers that unwrap the
// result at once. Fixed cases are compared with known answers, small numbers with a sieve, random
// large ones with each other, and products of two factors with the answer false. Error cases call
// the library functions directly, since the wrappers would ask for a value that is not there. The
// remaining tests cover the message of require_prime and the error kind for a string.
PyValue num(const char* digits) { return py_int(PyValue(digits)).value(); }

bool body_test(const PyValue& n) { return primality_test(n).value(); }
bool check_test(const PyValue& n) { return verify_prime(n).value(); }

TEST(Primality, Table) {
    const struct {
        // Decimal text, because the last two rows, just below 2**64, do not fit in int64_t.
        const char* n;
        bool prime;
        const char* why;
    } cases[] = {
        {"0", false, ""},
        {"1", false, ""},
        {"-7", false, "negative"},
        {"2", true, "trial hit equals n"},
        {"3", true, ""},
        {"37", true, ""},
        {"41", true, "verify_prime by trial; primality_test by Miller-Rabin"},
        {"43", true, ""},
        {"47", true, ""},
        {"561", false, "Carmichael 3·11·17"},
        {"2047", false, "23·89, strong pseudoprime to base 2"},
        {"1681", false, "41², no factor up to 37"},
        {"3127", false, "53·59"},
        {"25326001", false, "2251·11251, strong pseudoprime to 2, 3 and 5"},
        {"3215031751", false, "strong pseudoprime to 2, 3, 5 and 7"},
        {"2152302898747", false, "strong pseudoprime to the primes up to 11"},
        {"3474749660383", false, "strong pseudoprime to the primes up to 13"},
        {"341550071728321", false, "strong pseudoprime to the primes up to 17"},
        {"3825123056546413051", false, "strong pseudoprime to the primes up to 23"},
        {"73", true, "MR base 28178 and 450775 are multiples: skipped"},
        {"193", true, "MR base 28178 is a multiple"},
        {"407521", true, "divides the base 9780504"},
        {"299210837", true, "divides the base 1795265022"},
        {"999999999999989", true, "largest prime below 10**15"},
        {"999999999999999", false, ""},
        {"18446744073709551557", true, "largest prime below 2**64"},
        {"18446744073709551559", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(body_test(num(c.n)), c.prime) << "primality_test " << c.n << " " << c.why;
        EXPECT_EQ(check_test(num(c.n)), c.prime) << "verify_prime " << c.n << " " << c.why;
    }
}

TEST(Primality, BothAgreeWithASieveUpTo100000) {
    const int limit = 100000;
    std::vector<bool> composite(limit + 1, false);
    composite[0] = composite[1] = true;
    // A composite up to 100000 has a prime factor of at most 316 (316² = 99856, 317² = 100489), so
    // the outer loop can stop there. Multiples below i * i were already marked by a smaller prime.
    for (int i = 2; i * i <= limit; ++i)
        if (!composite[i])
            for (int j = i * i; j <= limit; j += i) composite[j] = true;
    for (int n = 0; n <= limit; ++n) {
        ASSERT_EQ(body_test(PyValue(n)), !composite[n]) << "primality_test " << n;
        ASSERT_EQ(check_test(PyValue(n)), !composite[n]) << "verify_prime " << n;
    }
}

// Above the sieve the two independent tests must agree, on random numbers and
// on products of two primes (the numbers a single weak base gets wrong).
TEST(Primality, BothAgreeOnLargeNumbers) {
    std::mt19937_64 rng(1729);
    // The first range starts just above the sieve's limit. The second ends at the integer square
    // root of 10**15, which keeps the products near or below that size.
    std::uniform_int_distribution<int64_t> big(100001, 1000000000000000), half(1000, 31622776);
    for (int i = 0; i < 3000; ++i) {
        // Setting the low bit makes n odd, so no draw is wasted on an even number.
        PyValue n(big(rng) | 1);
        ASSERT_EQ(body_test(n), check_test(n)) << py_repr(n);
    }
    for (int i = 0; i < 300; ++i) {
        // Each draw walks up to the next number that body_test calls prime. Both factors are at
        // least 1000, so the product is composite even if one was misjudged or p equals q.
        int64_t p = half(rng), q = half(rng);
        while (!body_test(PyValue(p))) ++p;
        while (!body_test(PyValue(q))) ++q;
        PyValue n = (PyValue(p) * PyValue(q)).value();
        ASSERT_FALSE(body_test(n)) << p << "·" << q;
        ASSERT_FALSE(check_test(n)) << p << "·" << q;
    }
}

TEST(Primality, RequirePrime) {
    EXPECT_TRUE(require_prime(PyValue(7), "p").value().is_none());
    for (int64_t n : {0, 1, -7, 4, 561}) {
        auto r = require_prime(PyValue(n), "p");
        ASSERT_FALSE(r.ok()) << n;
        EXPECT_EQ(r.error(), value_error("p must be prime")) << n;
    }
    // 91 = 7·13; the second argument supplies the name in the message.
    EXPECT_EQ(require_prime(PyValue(91), "q").error().message, "q must be prime");
}

// Digits in a string are refused, not parsed; num has to convert its text with py_int first.
TEST(Primality, NonIntegerErrorsPassThrough) {
    EXPECT_EQ(primality_test(PyValue("7")).error().kind, ErrorKind::Type);
    EXPECT_EQ(verify_prime(PyValue("7")).error().kind, ErrorKind::Type);
}

}  // namespace
}  // namespace wy::dm
