// Exact rationals from texts and doubles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "py/fraction.hpp"

namespace wy {
namespace {

// Checks the two sources of a rational, decimal or fraction text and doubles, against GMP values
// worked out by hand. The two double converters answer different questions: py_f64_to_ratio keeps
// the exact binary value, so 0.1 has the denominator 2**55, while pyfrac_from_f64 goes by the
// short decimal and gives 1/10. The parser and py_f64_to_ratio report refusals as an error kind
// and message, but pyfrac_from_f64 just comes back empty. pow2 and pow10 build the expected values
// that are too large for a literal.
mpz_class pow2(unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 2, k);
    return z;
}
mpz_class pow10(unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, k);
    return z;
}

TEST(PyfracParseDecimal, Reads) {
    struct Case {
        const char* text;
        mpq_class value;
    };
    // The two-argument mpq_class constructor does not reduce, and GMP compares only reduced
    // fractions correctly, so each expected value is written in lowest terms: "-6/8" expects -3/4.
    const Case kCases[] = {
        {" 3/4 ", mpq_class(3, 4)},
        {"-6/8", mpq_class(-3, 4)},
        {"+.5", mpq_class(1, 2)},
        {"5.", mpq_class(5)},
        {"1.25e-1", mpq_class(1, 8)},
        {"1E2", mpq_class(100)},
        {"0/5", mpq_class(0)},
        {"-0.000", mpq_class(0)},
        {"007.50", mpq_class(15, 2)},
        {"\xE2\x80\x83" "2/6\n", mpq_class(1, 3)},  // Unicode white space (em space) around
        {"1e-0", mpq_class(1)},
        {"12e+3", mpq_class(12000)},
    };
    for (const auto& c : kCases) {
        PyResult<mpq_class> r = pyfrac_parse_decimal(c.text);
        ASSERT_TRUE(r.ok()) << c.text << ": " << py_error_debug_fmt(r.error());
        EXPECT_EQ(r.value(), c.value) << c.text;
    }
}

TEST(PyfracParseDecimal, ExponentLimitIsOnTheScale) {
    // The one fraction digit takes 1 from the exponent, 100000 - 1 = 99999, so this text stays
    // within the limit.
    PyResult<mpq_class> edge = pyfrac_parse_decimal("1.5e100000");  // 15 × 10^99999
    ASSERT_TRUE(edge.ok());
    EXPECT_EQ(edge.value(), mpq_class(15 * pow10(99999)));
    // The last two exponents are the ends of the signed 64-bit range: they read as numbers and
    // then fail the limit. A zero mantissa does not excuse the exponent.
    for (const char* t : {"1e100001", "1e-100001", "1e9223372036854775807", "0e-9223372036854775808"}) {
        PyResult<mpq_class> r = pyfrac_parse_decimal(t);
        ASSERT_FALSE(r.ok()) << t;
        EXPECT_EQ(r.error().kind, ErrorKind::Unsupported) << t;
        EXPECT_EQ(r.error().message, "a decimal exponent beyond 100000");
    }
    // An exponent beyond 64 bits does not read at all.
    EXPECT_EQ(pyfrac_parse_decimal("1e9223372036854775808").error().kind, ErrorKind::Value);
    // More than 100000 fraction digits push the scale past the limit too.
    std::string long_fraction = "0." + std::string(100001, '1');
    EXPECT_EQ(pyfrac_parse_decimal(long_fraction).error().kind, ErrorKind::Unsupported);
}

TEST(PyfracParseDecimal, Refusals) {
    // White space is accepted around the whole text but not around the slash, and a sign only in
    // front of the numerator.
    const char* kInvalid[] = {"1/-2", "1 / 2", "1_000", ".", "e5", "1e", "1e+", "inf", "nan", "1e5.0", "--1", "",
                              "   ", "1/2/3", "/2", "2/", "0x10", "1.2.3", "+-1", "\xD9\xA1"};
    for (const char* t : kInvalid) {
        PyResult<mpq_class> r = pyfrac_parse_decimal(t);
        ASSERT_FALSE(r.ok()) << t;
        EXPECT_EQ(r.error().kind, ErrorKind::Value) << t;
    }
    // The message quotes the text as the caller passed it, spaces included.
    EXPECT_EQ(pyfrac_parse_decimal("  x y  ").error().message, "Invalid literal for Fraction: '  x y  '");
    // As in Python's repr, a text holding an apostrophe is quoted with double quotes.
    EXPECT_EQ(pyfrac_parse_decimal("it's").error().message, "Invalid literal for Fraction: \"it's\"");
    // The text is well formed, so the zero denominator gets its own error kind instead of Value.
    PyResult<mpq_class> zero = pyfrac_parse_decimal("3/0");
    ASSERT_FALSE(zero.ok());
    EXPECT_EQ(zero.error().kind, ErrorKind::ZeroDivision);
}

TEST(PyF64ToRatio, ExactBinaryValues) {
    EXPECT_EQ(py_f64_to_ratio(0.5).value(), mpq_class(1, 2));
    mpq_class tenth = py_f64_to_ratio(0.1).value();
    EXPECT_EQ(tenth.get_den(), pow2(55));
    EXPECT_EQ(tenth.get_num(), mpz_class("3602879701896397"));
    EXPECT_EQ(py_f64_to_ratio(-0.0).value(), mpq_class(0));
    EXPECT_EQ(py_f64_to_ratio(-3.0).value(), mpq_class(-3));
    EXPECT_EQ(py_f64_to_ratio(std::numeric_limits<double>::denorm_min()).value(), mpq_class(1, pow2(1074)));
    // The largest double is (2**53 - 1) * 2**971, which is 2**1024 - 2**971.
    EXPECT_EQ(py_f64_to_ratio(std::numeric_limits<double>::max()).value(), mpq_class(pow2(1024) - pow2(971)));

    PyResult<mpq_class> nan = py_f64_to_ratio(std::nan(""));
    ASSERT_FALSE(nan.ok());
    EXPECT_EQ(nan.error().kind, ErrorKind::Value);
    EXPECT_EQ(nan.error().message, "cannot convert NaN to integer ratio");
    EXPECT_EQ(py_f64_to_ratio(-std::numeric_limits<double>::infinity()).error().kind, ErrorKind::Overflow);
}

TEST(PyfracFromF64, TheDecimalAPersonWrote) {
    EXPECT_EQ(*pyfrac_from_f64(0.1), mpq_class(1, 10));
    EXPECT_EQ(*pyfrac_from_f64(1e16), mpq_class(pow10(16)));
    EXPECT_EQ(*pyfrac_from_f64(2.5e-7), mpq_class(1, 4000000));
    EXPECT_EQ(*pyfrac_from_f64(-0.0), mpq_class(0));
    // 5e-324 is the same double as denorm_min() above, but here it reads as 5 / 10**324 = 1 / (2 *
    // 10**323), not 1 / 2**1074.
    EXPECT_EQ(*pyfrac_from_f64(5e-324), mpq_class(1, 2 * pow10(323)));
    EXPECT_FALSE(pyfrac_from_f64(std::nan("")));
    EXPECT_FALSE(pyfrac_from_f64(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace wy
