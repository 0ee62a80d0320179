// "//" and "%": floor semantics across the numeric kinds, the float divmod's
// signed zeros, and the division law that ties the two together.
#include <cmath>
#include <limits>

#include "arith_test_support.hpp"

namespace wy {
namespace {

using namespace testing_arith;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ArithFloorDiv, Table) {
    check_table(py_floordiv, {
        {"7 // -2", 7, -2, -4},  // floor, not truncation
        {"-7 // 2", -7, 2, -4},
        {"-8 // 2", -8, 2, -4},
        {"True // True", true, true, 1},
        {"1 // 0", 1, 0, ErrorKind::ZeroDivision},
        {"-2**63 // -1", INT64_MIN, -1, pow2(63)},
        {"2**64 // -3", pow2(64), -3, big("-6148914691236517206")},
        {"-2**64 // 2**64", pow2(64, 0, -1), pow2(64), -1},  // normalised to an int
        {"2**64 // 0", pow2(64), 0, ErrorKind::ZeroDivision},
        {"Fraction(7,2) // Fraction(1,3)", frac(7, 2), frac(1, 3), 10},  // an int, not a Fraction
        {"Fraction(-7,2) // 1", frac(-7, 2), 1, -4},
        {"Fraction(1,2) // 0", frac(1, 2), 0, ErrorKind::ZeroDivision},
        {"Fraction(7,2) // 0.5", frac(7, 2), 0.5, 7.0},
        {"-7.0 // 2", -7.0, 2, -4.0},
        {"7 // -2.0", 7, -2.0, -4.0},
        {"0.0 // -1", 0.0, -1, -0.0},  // a zero quotient takes the sign of a / b
        {"-0.0 // 1", -0.0, 1, -0.0},
        {"1.0 // 0.0", 1.0, 0.0, ErrorKind::ZeroDivision},
        {"inf // 2", kInf, 2, kNaN},
        {"2**1024 // 1.0", pow2(1024), 1.0, ErrorKind::Overflow},
        {"'a' // 1", "a", 1, {ErrorKind::Type, "unsupported operand for //"}},
        {"1j // 1", cplx(0, 1), 1, {ErrorKind::Type, "unsupported operand for //"}},
    });
}

TEST(ArithMod, Table) {
    check_table(py_mod, {
        {"7 % -2", 7, -2, -1},  // the divisor's sign
        {"-7 % 2", -7, 2, 1},
        {"-2**63 % -1", INT64_MIN, -1, 0},
        {"-2**63 % 2**63", INT64_MIN, pow2(63), 0},
        {"-1 % 2**64", -1, pow2(64), pow2(64, -1)},
        {"2**64 % -3", pow2(64), -3, -2},
        {"Fraction(7,2) % Fraction(1,3)", frac(7, 2), frac(1, 3), frac(1, 6)},  // stays a Fraction
        {"5 % Fraction(3,2)", 5, frac(3, 2), frac(1, 2)},
        {"-7.5 % 2", -7.5, 2, 0.5},
        {"7.5 % -2", 7.5, -2, -0.5},
        {"6.0 % -3", 6.0, -3, -0.0},  // a zero remainder takes the divisor's sign
        {"-6.0 % 3", -6.0, 3, 0.0},
        {"5.0 % -0.0", 5.0, -0.0, ErrorKind::ZeroDivision},
        {"1 % 0", 1, 0, ErrorKind::ZeroDivision},
        {"Fraction(1,3) % 0.5", frac(1, 3), 0.5, 1.0 / 3.0},
        {"'%d' % 1", "%d", 1, {ErrorKind::Type, "unsupported operand for %"}},  // numbers only
    });
}

// a == (a // b) * b + a % b exactly, and a % b is 0 or has b's sign and is
// smaller than b, over every pair of a mix of kinds (floats chosen so that
// every step is exact).
TEST(ArithFloorDiv, DivisionLaw) {
    const std::vector<std::vector<PyValue>> groups = {
        {7, -7, 2, -2, 1, true, INT64_MAX, INT64_MIN, pow2(64), pow2(100, 1, -1), pow2(63)},
        {7, -7, 3, -3, frac(7, 2), frac(-1, 3), frac(5, 6), pow2(70, 0, -1)},
        {7, -7, 2, -2, 7.5, -7.5, 0.25, -2.25, 0.0, -0.0},
    };
    for (const auto& xs : groups)
        for (const auto& a : xs)
            for (const auto& b : xs) {
                if (!py_truthy(b)) continue;
                PyValueResult q = py_floordiv(a, b), r = py_mod(a, b);
                ASSERT_TRUE(q.ok() && r.ok()) << py_repr(a) << " / " << py_repr(b);
                PyValue back = py_add(py_mul(q.value(), b).value(), r.value()).value();
                EXPECT_TRUE(py_eq(back, a)) << py_repr(a) << " // " << py_repr(b);
                const PyValue& rem = r.value();
                bool same_sign_as_b = py_lt(0, b).value().bool_value() ? py_le(0, rem).value().bool_value()
                                                                       : py_le(rem, 0).value().bool_value();
                EXPECT_TRUE(same_sign_as_b) << py_repr(a) << " % " << py_repr(b);
                PyValue abs_r = py_lt(rem, 0).value().bool_value() ? py_neg(rem).value() : rem;
                PyValue abs_b = py_lt(b, 0).value().bool_value() ? py_neg(b).value() : b;
                EXPECT_TRUE(py_lt(abs_r, abs_b).value().bool_value()) << py_repr(a) << " % " << py_repr(b);
            }
}

TEST(ArithFloatDivmod, Pairs) {
    struct Case {
        double a, b, q, r;
    };
    const Case cases[] = {
        {7.0, 2.0, 3.0, 1.0},
        {-7.0, 2.0, -4.0, 1.0},
        {0.0, -5.0, -0.0, -0.0},
        {-0.0, 5.0, -0.0, 0.0},
        {1e308, 1e-308, kInf, 3.498445546245627e-309},  // the double quotient overflows, as in Python
        {0.3, 0.1, 2.0, 0.09999999999999998},
    };
    for (const auto& c : cases) {
        auto got = py_float_divmod(c.a, c.b);
        ASSERT_TRUE(got.ok());
        auto [q, r] = got.value();
        EXPECT_TRUE(same(PyValue(q), c.q) && same(PyValue(r), c.r)) << c.a << " divmod " << c.b;
    }
    EXPECT_TRUE(fails(py_float_divmod(1.0, -0.0), ErrorKind::ZeroDivision));
}

}  // namespace
}  // namespace wy
