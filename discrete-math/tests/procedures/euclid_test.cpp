// The extended Euclidean algorithm and the modular inverse: the coefficients
// the floor-division steps produce, and the refusal when no inverse exists.
#include <gtest/gtest.h>

#include <random>

#include "procedures/frame/prelude.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm {
namespace {

// Reads an integer from decimal text, so the tables can hold signed inputs of any length as plain
// strings.
PyValue num(const char* digits) { return py_int(PyValue(digits)).value(); }

// Turns a result into one comparable string. Value errors show their message, which the inverse's
// refusals are compared by; other kinds use the debug text, such as "ZeroDivision".
std::string outcome(const PyValueResult& r) {
    if (r.ok()) return py_repr(r.value());
    if (r.error().kind == ErrorKind::Value) return "Value: " + r.error().message;
    return py_error_debug_fmt(r.error());
}

// The triple as the tuple (g, x, y).
std::string outcome(const PyResult<Bezout>& r) {
    // Rewraps the error so that the overload above formats it, and failures read the same for both
    // result types.
    if (!r.ok()) return outcome(PyValueResult(r.error()));
    return py_repr(make_tuple({r.value().g, r.value().x, r.value().y}));
}

TEST(Egcd, Table) {
    // Pins the exact coefficients, since many pairs satisfy the identity: for 240 and 46, x = -9
    // and y = 47 give -2160 + 2162 = 2, but so do x = 14 and y = -73. With b = 0 the answer is a
    // itself, sign included.
    const struct {
        const char *a, *b, *expected;
    } cases[] = {
        {"240", "46", "(2, -9, 47)"},
        {"46", "240", "(2, 47, -9)"},
        {"3", "7", "(1, -2, 1)"},
        {"12", "18", "(6, -1, 1)"},
        {"1", "1", "(1, 0, 1)"},
        {"7", "0", "(7, 1, 0)"},
        {"-7", "0", "(-7, 1, 0)"},
        {"0", "5", "(5, 0, 1)"},
        {"0", "0", "(0, 1, 0)"},
        {"4", "-6", "(-2, 1, 1)"},  // floor division: the last remainder is negative
        {"-4", "6", "(2, 1, 1)"},
        {"1000000000000000", "999999999999989", "(1, 90909090909090, -90909090909091)"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(egcd(num(c.a), num(c.b))), c.expected) << c.a << ", " << c.b;
}

// a·x + b·y = g for any signs, and g = gcd(a, b) when both are non-negative.
TEST(Egcd, BezoutIdentityOnRandomPairs) {
    std::mt19937_64 rng(20240611);
    std::uniform_int_distribution<int64_t> any(-1000000000000000, 1000000000000000);
    for (int i = 0; i < 2000; ++i) {
        // Every fourth b is cut to at most 999 in size, which mixes in pairs of very different
        // magnitude.
        int64_t a = any(rng), b = i % 4 == 0 ? any(rng) % 1000 : any(rng);
        Bezout e = egcd(PyValue(a), PyValue(b)).value();
        // The products can reach about 10**30, far past int64_t, so the identity is worked out on
        // runtime integers.
        PyValue lhs = (PyValue(a) * e.x).value();
        lhs = (lhs + (PyValue(b) * e.y).value()).value();
        ASSERT_TRUE(lhs == e.g) << a << ", " << b;
        // With a negative input g itself may be negative, as for 4 and -6 above, so it is compared
        // with the gcd only when neither is.
        if (a >= 0 && b >= 0) {
            ASSERT_TRUE(e.g == py_gcd2(PyValue(a), PyValue(b)).value()) << a << ", " << b;
        }
    }
}

TEST(InverseMod, Table) {
    // Modulo 1 the only residue is 0, so 0 is the inverse of 5. A gcd of -1 is refused like any
    // other value than 1.
    const struct {
        const char *a, *m, *expected;
    } cases[] = {
        {"3", "7", "5"},
        {"-3", "7", "2"},
        {"-1", "1000000000000000", "999999999999999"},
        {"5", "1", "0"},
        {"4", "6", "Value: 4 has no inverse modulo 6 (gcd is 2)"},
        {"-2", "4", "Value: -2 has no inverse modulo 4 (gcd is 2)"},  // a as given, not reduced
        {"0", "7", "Value: 0 has no inverse modulo 7 (gcd is 7)"},
        {"3", "-7", "Value: 3 has no inverse modulo -7 (gcd is -1)"},
        {"3", "0", "ZeroDivision"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(inverse_mod(num(c.a), num(c.m))), c.expected) << c.a << ", " << c.m;
}

TEST(InverseMod, InverseOfEveryUnitOnRandomModuli) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int64_t> mod(2, 1000000000000000), any(-1000000000000000, 1000000000000000);
    for (int i = 0; i < 2000; ++i) {
        int64_t m = mod(rng), a = any(rng);
        PyValue g = py_gcd2(PyValue(a), PyValue(m)).value();
        PyValueResult x = inverse_mod(PyValue(a), PyValue(m));
        // The gcd decides which outcome is due: a refusal of kind Value when it is not 1, an
        // inverse otherwise.
        if (!(g == 1)) {
            ASSERT_FALSE(x.ok());
            ASSERT_EQ(x.error().kind, ErrorKind::Value);
            continue;
        }
        ASSERT_TRUE(x.ok()) << a << " mod " << m;
        PyValue v = x.value();
        // The inverse must be the reduced one, from 0 up to m - 1; the product test alone would
        // also accept v + m.
        ASSERT_TRUE((PyValue(0) <= v).value() && (v < PyValue(m)).value());
        PyValue product = ((PyValue(a) * v).value() % PyValue(m)).value();
        ASSERT_TRUE(product == 1) << a << " mod " << m;
    }
}

}  // namespace
}  // namespace wy::dm
