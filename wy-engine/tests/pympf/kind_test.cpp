// The runtime meeting mpf values through the kind's slots: equality, order,
// the ordering operators, abs, repr, truth, int(), negation and JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "json/json.hpp"
#include "py/builtins_numeric.hpp"
#include "py/equality.hpp"
#include "py/exchange.hpp"
#include "py/fraction.hpp"
#include "py/hash.hpp"
#include "py/ops.hpp"
#include "py/text.hpp"
#include "pympf/convert.hpp"
#include "pympf/kind.hpp"

namespace wy {
namespace {

// Builds mpf operands from doubles and passes them to the runtime's generic operations, first
// those on two operands, then those on one. No test here changes the working precision, so
// arithmetic answers at 53 bits however many bits an operand holds. Operands with 100 or 200 bits
// therefore show which operations use the full value and which go through a double.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The double is rounded to bits first, then 2**-extra_bit is added at that same precision, so bits
// must be larger than extra_bit for the addition to survive. 1 + 2**-100 needs 101 bits: it fits
// in 200, but at the default 64 it would round back to 1. An extra_bit of 0 means no addition, not
// adding 2**0.
PyValue mpf_of(double x, mpfr_prec_t bits = 64, int extra_bit = 0) {
    MpNumber n(bits);
    mpfr_set_d(n.get(), x, MPFR_RNDN);
    if (extra_bit) mpfr_add_d(n.get(), n.get(), std::ldexp(1.0, -extra_bit), MPFR_RNDN);
    return make_mpf(n.get());
}
// mpq_class(n, d) does not reduce the ratio, so pass it in lowest terms with a positive
// denominator, such as 1, 2.
PyValue frac(long n, long d) { return py_fraction_from_ratio(mpq_class(n, d)); }

// The value is read only once the result is known to be ok and a Bool, so an error or a number
// equal to 1 counts as a mismatch.
bool is_bool(const PyValueResult& r, bool b) { return r.ok() && r.value().is(Kind::Bool) && r.value().bool_value() == b; }

TEST(MpfKind, Equality) {
    struct Case {
        const char* what;
        PyValue a, b;
        bool equal;
    };
    const Case kCases[] = {
        {"mpf(0.5) == 0.5", mpf_of(0.5), PyValue(0.5), true},
        {"mpf(0.5) == Fraction(1, 2)", mpf_of(0.5), frac(1, 2), true},
        {"mpf(0.5) == '0.5'", mpf_of(0.5), PyValue("0.5"), false},
        {"mpf(nan) == mpf(nan)", mpf_of(kNaN), mpf_of(kNaN), false},
    };
    // Both orders are checked because the mpf may stand on either side, and the answer must not
    // depend on which.
    for (const auto& c : kCases) {
        EXPECT_EQ(py_eq(c.a, c.b), c.equal) << c.what;
        EXPECT_EQ(py_eq(c.b, c.a), c.equal) << c.what << " (swapped)";
    }
}

TEST(MpfKind, OrderAndItsFailures) {
    PyResult<Ordering> two_vs_one = py_compare(mpf_of(2), PyValue(1));
    ASSERT_TRUE(two_vs_one.ok());
    EXPECT_EQ(two_vs_one.value(), Ordering::Greater);
    struct Case {
        const char* what;
        PyValue a, b;
    };
    const Case kUnordered[] = {
        {"mpf(1) vs 'x'", mpf_of(1), PyValue("x")},
        {"mpf(nan) vs 1", mpf_of(kNaN), PyValue(1)},
    };
    // A text and a NaN fail with the same kind and message, so a caller cannot tell the two apart
    // by the error.
    for (const auto& c : kUnordered) {
        PyResult<Ordering> r = py_compare(c.a, c.b);
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error().kind, ErrorKind::Unsupported) << c.what;
        EXPECT_EQ(r.error().message, "nan or not a number") << c.what;
    }
}

// "<" compares mpf values exactly, "<=" through their doubles.
TEST(MpfKind, LtExactLeThroughDoubles) {
    PyValue one = mpf_of(1.0, 200);
    PyValue just_above = mpf_of(1.0, 200, 100);  // 1 + 2**-100: the same double as 1
    EXPECT_TRUE(is_bool(py_lt(one, just_above), true));
    // A double has 53 bits, so 1 + 2**-100 becomes 1.0 and the test is 1.0 <= 1.0.
    EXPECT_TRUE(is_bool(py_le(just_above, one), true));  // b <= a while a < b
    EXPECT_TRUE(is_bool(py_lt(one, PyValue(2)), true));
    EXPECT_TRUE(is_bool(py_le(PyValue(0.5), one), true));
    // A value that is not a number: no ordering for "<", py_compare's error for "<=".
    EXPECT_TRUE(is_bool(py_lt(one, PyValue("x")), false));
    EXPECT_TRUE(is_bool(py_lt(PyValue("x"), one), false));
    // Unlike "<", which answers False for a text, "<=" gives an error, so the result must be
    // tested before its value is read.
    PyValueResult le = py_le(one, PyValue("x"));
    ASSERT_FALSE(le.ok());
    EXPECT_EQ(le.error().kind, ErrorKind::Unsupported);
    EXPECT_EQ(le.error().message, "nan or not a number");
}

TEST(MpfKind, UnaryBuiltinsAndTexts) {
    // At working precision 53 every result is a float.
    PyValueResult a = py_abs(mpf_of(-3, 100));
    ASSERT_TRUE(a.ok() && a.value().is(Kind::Float));
    EXPECT_EQ(a.value().float_value(), 3.0);
    PyValueResult n = py_neg(mpf_of(2.5, 100));
    ASSERT_TRUE(n.ok() && n.value().is(Kind::Float));
    EXPECT_EQ(n.value().float_value(), -2.5);
    // Truncation is toward zero: -2.75 gives -2, where rounding down would give -3.
    PyValueResult i = py_int(mpf_of(-2.75, 100));
    ASSERT_TRUE(i.ok());
    EXPECT_EQ(py_repr(i.value()), "-2");

    EXPECT_EQ(py_repr(mpf_of(0.5, 200)), "mpf('0.5')");
    EXPECT_EQ(py_str(mpf_of(0.5, 200)), "mpf('0.5')");
    EXPECT_FALSE(py_truthy(mpf_of(0.0)));
    // Only zero is false; NaN is not zero, so it counts as true.
    EXPECT_TRUE(py_truthy(mpf_of(kNaN)));
    EXPECT_FALSE(py_hash(mpf_of(1.0)).has_value());

    // The division is done by MPFR at 100 bits, since mpf_of(1.0 / 3) would start from a third
    // already rounded to a double. The JSON text still shows only a double's digits.
    MpNumber third(100);
    mpfr_set_ui(third.get(), 1, MPFR_RNDN);
    mpfr_div_ui(third.get(), third.get(), 3, MPFR_RNDN);
    EXPECT_EQ(json_write(py_to_json(make_mpf(third.get()))), "0.3333333333333333");
}

}  // namespace
}  // namespace wy
