// "*" and "/": products that widen or are refused, repetition, Smith's
// complex division, and the double path of int / int.
#include <cmath>
#include <limits>

#include "arith_test_support.hpp"

namespace wy {
namespace {

using namespace testing_arith;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const Want kBeyond64{ErrorKind::Unsupported, "an integer beyond 64 bits"};

TEST(ArithMul, NumericTower) {
    check_table(py_mul, {
        {"True * 2.5", true, 2.5, 2.5},
        {"True * True", true, true, 1},
        {"2**32 * 2**32", pow2(32), pow2(32), pow2(64)},       // through the 128-bit product
        {"-2**63 * -1", INT64_MIN, -1, pow2(63)},
        {"-2**32 * 2**31", pow2(32, 0, -1), pow2(31), INT64_MIN},  // exactly fits
        {"2**64 * 0", pow2(64), 0, 0},
        {"2**64 * Fraction(1, 1024)", pow2(64), frac(1, 1024), frac(1L << 54, 1)},
        {"Fraction(2,3) * 3", frac(2, 3), 3, frac(2, 1)},
        {"Fraction(1,3) * 0.5", frac(1, 3), 0.5, 1.0 / 3.0 * 0.5},
        {"(1+2j) * (3+4j)", cplx(1, 2), cplx(3, 4), cplx(-5, 10)},
        {"2j * 2**64", cplx(0, 2), pow2(64), cplx(0, 36893488147419103232.0)},
        {"1e308 * 10", 1e308, 10, kInf},                        // not an error
        {"0.0 * -1", 0.0, -1, -0.0},
        {"2**1024 * 0.5", pow2(1024), 0.5, ErrorKind::Overflow},
        {"None * 2", PyValue(), 2, {ErrorKind::Type, "unsupported operand for *"}},
    });
}

TEST(ArithMul, Repetition) {
    check_table(py_mul, {
        {"'ab' * 3", "ab", 3, "ababab"},
        {"3 * 'ab'", 3, "ab", "ababab"},
        {"'abc' * 7", "abc", 7, "abcabcabcabcabcabcabc"},  // built by doubling: 3, 6, 12, then the 9 left
        {"'é' * 3", "é", 3, "ééé"},
        {"'ab' * 0", "ab", 0, ""},
        {"'ab' * -2", "ab", -2, ""},
        {"'' * 2**62", "", int64_t{1} << 62, ""},
        {"3 * [0]", 3, list({0}), list({0, 0, 0})},
        {"[1, 2] * 2", list({1, 2}), 2, list({1, 2, 1, 2})},
        {"[] * 2**62", list({}), int64_t{1} << 62, list({})},
        {"[1] * True", list({1}), true, {ErrorKind::Type, "unsupported operand for *"}},  // a bool is no count
        {"'a' * 2**64", "a", pow2(64), {ErrorKind::Type, "unsupported operand for *"}},
        {"(1,) * 2", tuple({1}), 2, {ErrorKind::Type, "unsupported operand for *"}},
        {"'a' * 2.0", "a", 2.0, {ErrorKind::Type, "unsupported operand for *"}},
        {"'a' * 'b'", "a", "b", {ErrorKind::Type, "unsupported operand for *"}},
        // Absurd sizes are refused before anything is allocated.
        {"'ab' * 2**40", "ab", int64_t{1} << 40, ErrorKind::Overflow},
        {"[1, 2] * 2**40", list({1, 2}), int64_t{1} << 40, ErrorKind::Overflow},
        {"'ab' * (2**63 - 1)", "ab", INT64_MAX, ErrorKind::Overflow},
    });
    // Repetition copies references: the items are shared, the list is new.
    PyValue inner = list({});
    PyValue r = py_mul(list({inner}), 2).value();
    EXPECT_TRUE(r.list_items()[1].shares_payload(inner));
}

TEST(ArithMul, ProductSizeLimit) {
    // 2**2097152 has 2097153 bits; the product of two of them has 4194305.
    PyValue half = pow2(2097152);
    EXPECT_TRUE(meets(py_mul(half, half), kBeyond64));
    PyValue r = py_mul(half, pow2(2097151)).value();  // 4194304 bits: the largest allowed
    EXPECT_EQ(py_bit_length(r.bigint()), MAX_INT_BITS);
    // A near-limit product whose short form would already pass is refused without multiplying.
    PyValue all_ones = pow2(2097152, -1);  // 2097152 bits
    EXPECT_EQ(py_bit_length(py_mul(all_ones, all_ones).value().bigint()), MAX_INT_BITS);
    EXPECT_TRUE(meets(py_mul(all_ones, pow2(2097153, -1)), kBeyond64));
}

TEST(ArithTrueDiv, Table) {
    check_table(py_truediv, {
        {"7 / 2", 7, 2, 3.5},
        {"-7 / 2", -7, 2, -3.5},
        {"1 / 0", 1, 0, ErrorKind::ZeroDivision},
        {"1 / 0.0", 1, 0.0, ErrorKind::ZeroDivision},
        {"1 / -0.0", 1, -0.0, ErrorKind::ZeroDivision},
        {"1 / nan", 1, kNaN, kNaN},                             // a NaN divisor is not zero
        {"2**2000 / 0.0", pow2(2000), 0.0, ErrorKind::ZeroDivision},  // the divisor is read first
        {"2**2000 / 2.0", pow2(2000), 2.0, ErrorKind::Overflow},
        {"Fraction(1,2) / Fraction(1,4)", frac(1, 2), frac(1, 4), frac(2, 1)},
        {"1 / Fraction(3)", 1, frac(3, 1), frac(1, 3)},
        {"Fraction(1,2) / 0", frac(1, 2), 0, ErrorKind::ZeroDivision},
        {"Fraction(1,2) / 0.25", frac(1, 2), 0.25, 2.0},
        {"Fraction(1,2) / 0.0", frac(1, 2), 0.0, ErrorKind::ZeroDivision},
        // int / int divides the two doubles: quotients above 2**53 are those of the
        // rounded operands (exactly, 9007199254740993 / 3 is 3002399751580331).
        {"(2**53 + 1) / 1", pow2(53, 1), 1, 9007199254740992.0},
        {"(2**53 + 1) / 3", pow2(53, 1), 3, 3002399751580330.5},
        // A bigint operand divides exactly, then rounds once (dividing the
        // dividend's double would give 6.148914691236517e+18).
        {"(2**64 + 1001) / 3", pow2(64, 1001), 3, 6.148914691236518e+18},
        {"10**400 / 10**399", big(("1" + std::string(400, '0')).c_str()), big(("1" + std::string(399, '0')).c_str()),
         10.0},
        {"2**64 / -2**66", pow2(64), pow2(66, 0, -1), -0.25},
        {"2**2000 / 3", pow2(2000), 3, ErrorKind::Overflow},
        {"2**64 / 0", pow2(64), 0, ErrorKind::ZeroDivision},
        {"1 / 2**2000", 1, pow2(2000), 0.0},
        {"'a' / 1", "a", 1, {ErrorKind::Type, "unsupported operand for /"}},
    });
}

TEST(ArithTrueDiv, ComplexSmith) {
    check_table(py_truediv, {
        {"(1+2j) / (3+4j)", cplx(1, 2), cplx(3, 4), cplx(0.44, 0.08)},
        {"(1+2j) / 2", cplx(1, 2), 2, cplx(0.5, 1)},
        {"1 / 1j", 1, cplx(0, 1), cplx(0, -1)},
        {"1j / 0j", cplx(0, 1), cplx(0, 0), ErrorKind::ZeroDivision},
        {"1j / 0", cplx(0, 1), 0, ErrorKind::ZeroDivision},
        {"1 / complex(nan, 1)", 1, cplx(kNaN, 1), cplx(kNaN, kNaN)},
        // No overflow in c*c + d*d: the divisor is scaled by its larger part.
        {"1e300j / 1e300j", cplx(0, 1e300), cplx(0, 1e300), cplx(1, 0)},
    });
}

}  // namespace
}  // namespace wy
