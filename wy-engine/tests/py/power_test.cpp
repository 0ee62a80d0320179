// The "**" operator over the numeric tower: exact integer and Fraction powers
// with their size refusals, the float rule with soft_pow, and the complex
// rule. Float and complex results are those of the reference interpreter.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "py/equality.hpp"
#include "py/ops.hpp"
#include "py/power.hpp"
#include "py/work_limit.hpp"

namespace wy {
namespace {

PyValue big(const mpz_class& z) { return py_int_from_bigint(z); }
PyValue two_to(unsigned long e) { return big(mpz_class(1) << e); }
// mpq_class(n, d) does not reduce, and GMP arithmetic expects reduced values, so pass n and d in
// lowest terms with d positive.
PyValue frac(long n, long d) { return py_fraction_from_ratio(mpq_class(n, d)); }
PyValue cx(double re, double im) { return PyValue::make_complex(re, im); }

// Exactly one of want and error is set. gives and fails keep to that, and check relies on it when
// it dereferences want without a test.
struct Case {
    const char* what;
    PyValue a, b;
    std::optional<PyValue> want;  // the exact result (kind included), or
    std::optional<PyError> error; // the error
};

Case gives(const char* what, PyValue a, PyValue b, PyValue want) { return {what, a, b, want, {}}; }
Case fails(const char* what, PyValue a, PyValue b, PyError e) { return {what, a, b, {}, e}; }

// There is no tolerance, so a result that is off in the last bit fails. NaN counts as equal to
// NaN, and 0.0 differs from -0.0, which == alone would not notice.
bool same_float(double x, double y) { return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y)); }

void check(const Case& c) {
    SCOPED_TRACE(c.what);
    PyValueResult r = py_pow(c.a, c.b);
    if (c.error) {
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), *c.error) << py_error_debug_fmt(r.error());
        return;
    }
    ASSERT_TRUE(r.ok()) << py_error_debug_fmt(r.error());
    const PyValue& v = r.value();
    const PyValue& w = *c.want;
    // Kinds are compared first because py_eq works across kinds: an int 8 would pass for
    // Fraction(8, 1). The stop on a mismatch also protects the accessors below, which read v and w
    // as the same kind.
    ASSERT_EQ(v.kind(), w.kind());
    if (v.is(Kind::Float))
        EXPECT_TRUE(same_float(v.float_value(), w.float_value())) << std::hexfloat << v.float_value();
    else if (v.is(Kind::Complex))
        EXPECT_TRUE(same_float(v.real(), w.real()) && same_float(v.imag(), w.imag()))
            << std::hexfloat << v.real() << " " << v.imag();
    else
        EXPECT_TRUE(py_eq(v, w));
}

const PyError kTooBig = unsupported("an integer beyond 64 bits");

// A negative exponent leaves the integers and gives a float, so a base of 2**1100, above the
// largest double, overflows instead of giving a tiny result. For the bases 0, 1 and -1 no
// multiplication is needed: -1 looks only at the parity of the exponent, and 4294967297 is odd, so
// the result is -1.
TEST(Power, Integers) {
    const Case cases[] = {
        gives("2 ** -1", 2, -1, 0.5),
        fails("0 ** -1", 0, -1, zero_division()),
        gives("0 ** 0", 0, 0, 1),
        gives("True ** 5", true, 5, 1),
        gives("3 ** 40", 3, 40, big(mpz_class("12157665459056928801"))),
        gives("(-2) ** 63 fits 64 bits", -2, 63, PyValue(INT64_MIN)),
        gives("2 ** 63 does not", 2, 63, big(mpz_class("9223372036854775808"))),
        gives("(-3) ** 41", -3, 41, big(mpz_class("-36472996377170786403"))),
        // the shortcut bases take any exponent
        gives("(-1) ** (2**70)", -1, two_to(70), 1),
        gives("(-1) ** (2**70 + 1)", -1, big((mpz_class(1) << 70) + 1), -1),
        gives("1 ** (2**70)", 1, two_to(70), 1),
        gives("0 ** (2**70)", 0, two_to(70), 0),
        gives("(-1) ** 4294967297", -1, int64_t{4294967297}, -1),
        fails("2 ** (2**32)", 2, int64_t{1} << 32, kTooBig),
        fails("2 ** (2**70)", 2, two_to(70), kTooBig),
        // a bigint base
        gives("(2**70) ** 2", two_to(70), 2, two_to(140)),
        gives("(2**70) ** 0", two_to(70), 0, 1),
        gives("(2**70) ** -1", two_to(70), -1, std::ldexp(1.0, -70)),
        fails("(2**1100) ** -1: the base is beyond float", two_to(1100), -1, overflow_error()),
        fails("(2**70) ** (2**40)", two_to(70), int64_t{1} << 40, kTooBig),
        gives("2 ** 1.0", 2, 1.0, 2.0),
    };
    for (const Case& c : cases) check(c);
}

// The size estimate (bit length - 1)·exponent is checked against 2^22 before
// any multiplication.
TEST(Power, IntegerSizeLimit) {
    // 2 has bit length 2, so the estimate is 1 * 4194304 = 2^22, exactly the limit and still
    // allowed. One more in the exponent is refused.
    PyValueResult ok2 = py_pow(2, 4194304);
    ASSERT_TRUE(ok2.ok());
    EXPECT_EQ(py_bit_length(ok2.value().bigint()), 4194305u);
    EXPECT_EQ(py_pow(2, 4194305).error(), kTooBig);

    PyValueResult ok3 = py_pow(3, 4194304);  // 3 has bit length 2: the estimate is 4194304 again
    ASSERT_TRUE(ok3.ok());
    // The estimate is a lower bound, so a result can be longer than 2^22 bits: 4194304 * log2(3)
    // is about 6647814. It stays below twice the estimate.
    EXPECT_EQ(py_bit_length(ok3.value().bigint()), 6647815u);
    EXPECT_EQ(py_pow(3, 4194305).error(), kTooBig);
    EXPECT_EQ(py_pow(-3, 4194305).error(), kTooBig);
    // 2**100 has bit length 101, so the estimate is 100 * 50000 = 5000000, above 4194304.
    EXPECT_EQ(py_pow(two_to(100), 50000).error(), kTooBig);

    EXPECT_EQ(py_bigint_pow(mpz_class(-2), 3).value().small_int(), -8);
    EXPECT_EQ(py_bigint_pow(mpz_class(0), 7).value().small_int(), 0);
}

// A negative exponent swaps numerator and denominator: (2/3) ** -2 = (3/2) ** 2 = 9/4. A Fraction
// exponent with denominator 1 acts as an integer, so 2 ** Fraction(3) stays an int while 2 **
// Fraction(-1) becomes a Fraction. With any other Fraction exponent, both sides go through float.
// The size limit applies on top of the exponent limit: 2**100 to the 100000 is estimated at
// 10000000 bits.
TEST(Power, Fractions) {
    const Case cases[] = {
        gives("Fraction(2, 3) ** -2", frac(2, 3), -2, frac(9, 4)),
        gives("Fraction(-1, 2) ** -3", frac(-1, 2), -3, frac(-8, 1)),
        gives("Fraction(3, 7) ** 0", frac(3, 7), 0, frac(1, 1)),
        fails("Fraction(0) ** -1", frac(0, 1), -1, zero_division()),
        fails("Fraction(2) ** 100001", frac(2, 1), 100001, unsupported("an exact power beyond 100000")),
        fails("Fraction(2) ** -100001", frac(2, 1), -100001, unsupported("an exact power beyond 100000")),
        gives("2 ** Fraction(-1)", 2, frac(-1, 1), frac(1, 2)),
        gives("2 ** Fraction(3)", 2, frac(3, 1), 8),  // an int
        gives("Fraction(2) ** Fraction(3)", frac(2, 1), frac(3, 1), frac(8, 1)),
        gives("Fraction(1, 4) ** Fraction(1, 2)", frac(1, 4), frac(1, 2), 0.5),
        gives("Fraction(1, 2) ** 0.5", frac(1, 2), 0.5, 0.7071067811865476),
        gives("2.5 ** Fraction(2)", 2.5, frac(2, 1), 6.25),
        gives("(2**70) ** Fraction(2)", two_to(70), frac(2, 1), two_to(140)),
        fails("Fraction(2) ** Fraction(2**70)", frac(2, 1), py_fraction_from_ratio(mpq_class(mpz_class(1) << 70)),
              kTooBig),
        fails("Fraction(1, 2) ** 'x'", frac(1, 2), "x", type_error("a number is required")),
        fails("'x' ** Fraction(1, 2)", "x", frac(1, 2), unsupported_operand("**")),
        fails("'x' ** Fraction(2)", "x", frac(2, 1), unsupported_operand("**")),
        // a huge Fraction within the exponent limit is refused by size
        fails("Fraction(2**100) ** 100000", py_fraction_from_ratio(mpq_class(mpz_class(1) << 100)), 100000, kTooBig),
    };
    for (const Case& c : cases) check(c);

    // The size estimate here is 100000 bits, far below 2^22, so this tests the exponent limit by
    // itself.
    PyValueResult r = py_pow(frac(2, 1), 100000);  // the limit itself is allowed
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(py_bit_length(r.value().fraction().get_num()), 100001u);
}

// An infinite result is an overflow only when it comes from finite operands; an infinite base or
// exponent passes it through. Zero to a finite negative power is a zero division instead. A
// negative base with a fractional exponent moves to complex. A double as large as 1e300 is an even
// integer, so those rows stay real and positive.
TEST(Power, FloatRule) {
    const Case cases[] = {
        gives("(-8.0) ** 3", -8.0, 3, -512.0),
        gives("(-8) ** (1/3) is complex", -8, 1.0 / 3, cx(1.0000000000000002, 1.7320508075688772)),
        gives("nan ** 0", NAN, 0, 1.0),
        gives("nan ** 0.0", NAN, 0.0, 1.0),
        gives("1.0 ** nan", 1.0, NAN, 1.0),
        gives("2.0 ** nan", 2.0, NAN, NAN),
        gives("0.0 ** -inf", 0.0, -INFINITY, INFINITY),
        fails("0.0 ** -1.5", 0.0, -1.5, zero_division()),
        fails("0 ** -1.0", 0, -1.0, zero_division()),
        fails("10.0 ** 400", 10.0, 400, overflow_error()),
        gives("10.0 ** -400 underflows", 10.0, -400, 0.0),
        gives("inf ** 2 is no overflow", INFINITY, 2, INFINITY),
        gives("2 ** 0.5", 2, 0.5, 1.4142135623730951),
        gives("(2**70) ** 0.5", two_to(70), 0.5, 34359738368.0),
        fails("(-2.0) ** 1e300: even, too large", -2.0, 1e300, overflow_error()),
        gives("(-0.5) ** 1e300: even, underflows", -0.5, 1e300, 0.0),
    };
    for (const Case& c : cases) check(c);
}

TEST(Power, ComplexRule) {
    const Case cases[] = {
        gives("(1+1j) ** 2 by squaring", cx(1, 1), 2, cx(0, 2)),
        gives("(0.5+0.5j) ** -3", cx(0.5, 0.5), -3, cx(-2, -2)),
        gives("(1+1j) ** 101 by the polar form", cx(1, 1), 101, cx(-1125899906842634.5, -1125899906842629.5)),
        gives("2 ** 1j", 2, cx(0, 1), cx(0.7692389013639721, 0.6389612763136348)),
        gives("0j ** 0", cx(0, 0), 0, cx(1, 0)),
        gives("0j ** 2.5", cx(0, 0), 2.5, cx(0, 0)),
        fails("0j ** -1", cx(0, 0), -1, zero_division()),
        fails("0j ** 1j", cx(0, 0), cx(0, 1), zero_division()),
        fails("0j ** -2.5", cx(0, 0), -2.5, zero_division()),
        fails("(1e200+0j) ** 2", cx(1e200, 0), 2, overflow_error()),
        fails("(1e200+0j) ** 2.5", cx(1e200, 0), 2.5, overflow_error()),
        fails("1j ** 'x'", cx(0, 1), "x", unsupported_operand("**")),
    };
    for (const Case& c : cases) check(c);
}

// The error is the same whichever side holds the non-number.
TEST(Power, OtherKindsAreRefused) {
    const Case cases[] = {
        fails("'a' ** 2", "a", 2, unsupported_operand("**")),
        fails("None ** 2", PyValue(), 2, unsupported_operand("**")),
        fails("2 ** None", 2, PyValue(), unsupported_operand("**")),
        fails("[1] ** 2", py_list_from_vec({PyValue(1)}), 2, unsupported_operand("**")),
    };
    for (const Case& c : cases) check(c);
}

TEST(Power, CountsNoWorkStep) {
    uint64_t before = work_steps();
    // With the budget spent beforehand, a single counted step would show up in the step count or
    // in the limit flag.
    work_set_budget(before);  // the budget is already reached
    PyValueResult r = py_pow(3, 5);
    PyValueResult f = py_pow(2.0, 0.5);
    // Reset before the assertions, because a failing ASSERT returns at once and would leave the
    // spent budget to later tests on this thread.
    work_reset_budget();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().small_int(), 243);
    EXPECT_TRUE(f.ok());
    EXPECT_EQ(work_steps(), before);
    EXPECT_FALSE(work_take_limit_hit());
}

}  // namespace
}  // namespace wy
