// Exact rationals from texts and doubles, and the multi-precision conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "py/fraction.hpp"
#include "py/hooks.hpp"
#include "py/kinds/mpf.hpp"
#include "py/mpf_convert.hpp"

namespace wy {
namespace {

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
    PyResult<mpq_class> edge = pyfrac_parse_decimal("1.5e100000");  // 15 × 10^99999
    ASSERT_TRUE(edge.ok());
    EXPECT_EQ(edge.value(), mpq_class(15 * pow10(99999)));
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
    const char* kInvalid[] = {"1/-2", "1 / 2", "1_000", ".", "e5", "1e", "1e+", "inf", "nan", "1e5.0", "--1", "",
                              "   ", "1/2/3", "/2", "2/", "0x10", "1.2.3", "+-1", "\xD9\xA1"};
    for (const char* t : kInvalid) {
        PyResult<mpq_class> r = pyfrac_parse_decimal(t);
        ASSERT_FALSE(r.ok()) << t;
        EXPECT_EQ(r.error().kind, ErrorKind::Value) << t;
    }
    // The message quotes the text as the caller passed it, spaces included.
    EXPECT_EQ(pyfrac_parse_decimal("  x y  ").error().message, "Invalid literal for Fraction: '  x y  '");
    EXPECT_EQ(pyfrac_parse_decimal("it's").error().message, "Invalid literal for Fraction: \"it's\"");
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
    EXPECT_EQ(*pyfrac_from_f64(5e-324), mpq_class(1, 2 * pow10(323)));
    EXPECT_FALSE(pyfrac_from_f64(std::nan("")));
    EXPECT_FALSE(pyfrac_from_f64(std::numeric_limits<double>::infinity()));
}

// x = m · 2^e exactly, at `bits` of precision.
MpNumber mp(const mpz_class& m, long e, mpfr_prec_t bits) {
    MpNumber x(bits);
    mpfr_set_z_2exp(x.get(), m.get_mpz_t(), e, MPFR_RNDN);
    return x;
}

TEST(MpfFromValue, PrecisionAndKinds) {
    ASSERT_EQ(working_precision(), 53);
    mpq_class third(1, 3);
    auto x = mpf_from_value(py_fraction_from_ratio(third));
    ASSERT_TRUE(x);
    EXPECT_EQ(mpfr_get_prec(x->get()), 64);  // at least 64 bits
    MpNumber expected(64);
    mpfr_set_q(expected.get(), third.get_mpq_t(), MPFR_RNDN);
    EXPECT_TRUE(mpfr_equal_p(x->get(), expected.get()));

    MpNumber wide = mp(pow2(199) + 1, -199, 200);  // 1 + 2^-199 needs all 200 bits
    auto copy = mpf_from_value(make_mpf(wide.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(mpfr_get_prec(copy->get()), 200);
    EXPECT_TRUE(mpfr_equal_p(copy->get(), wide.get()));  // not re-rounded

    auto b = mpf_from_value(py_int_from_bigint(pow2(100) + 1));  // rounds at 64 bits
    ASSERT_TRUE(b);
    EXPECT_EQ(mpfr_cmp_d(b->get(), std::ldexp(1.0, 100)), 0);
    auto i = mpf_from_value(PyValue(INT64_MIN));  // 64 bits are exact
    EXPECT_EQ(mpfr_get_si(i->get(), MPFR_RNDN), INT64_MIN);
    EXPECT_EQ(mpfr_get_d(mpf_from_value(PyValue(0.1))->get(), MPFR_RNDN), 0.1);
    EXPECT_EQ(mpfr_get_si(mpf_from_value(PyValue(true))->get(), MPFR_RNDN), 1);

    for (const PyValue& v : {PyValue("3"), PyValue(), PyValue::make_complex(1, 0), py_list_from_vec({})})
        EXPECT_FALSE(mpf_from_value(v)) << static_cast<int>(v.kind());

    WorkingPrecisionScope at(100);
    EXPECT_EQ(mpfr_get_prec(mpf_from_value(PyValue(1))->get()), 100);
}

TEST(MpfParseDecimal, ReadsOrGivesNaN) {
    MpNumber x = mpf_parse_decimal("12345678901234567890123", 64);
    EXPECT_EQ(mpfr_get_d(x.get(), MPFR_RNDN), 12345678901234567890123.0);
    EXPECT_TRUE(mpfr_nan_p(mpf_parse_decimal("12x", 64).get()));
    EXPECT_TRUE(mpfr_nan_p(mpf_parse_decimal("", 64).get()));
}

TEST(MpfToF64, RoundsOnceToNearestEven) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    struct Case {
        const char* what;
        MpNumber x;
        double expected;
    };
    const Case kCases[] = {
        {"halfway, even below", mp((pow2(53) << 1) + 1, -53, 128), 2.0},
        {"halfway, odd below: up", mp(((pow2(53) + 1) << 1) + 1, -53, 128), std::ldexp(double((int64_t{1} << 53) + 2), -52)},
        {"a far bit beyond the halfway point (sticky)", mp((((pow2(53) << 1) + 1) << 100) + 1, -153, 300),
         std::ldexp(double((int64_t{1} << 53) + 1), -52)},
        {"2^-1080 (subnormal)", mp(1, -1080, 64), std::ldexp(1.0, -1080)},
        {"2^2000", mp(1, 2000, 64), std::numeric_limits<double>::infinity()},
        {"-2^2000", mp(-1, 2000, 64), -std::numeric_limits<double>::infinity()},
        {"just above half the smallest subnormal: rounds up, not twice to zero", mp(pow2(70) + 1, -1145, 128), tiny},
        {"exactly half the smallest subnormal: even (zero)", mp(1, -1075, 64), 0.0},
        {"1.5 of the smallest subnormal: even (2)", mp(3, -1075, 64), 2 * tiny},
    };
    for (const auto& c : kCases) EXPECT_EQ(mpf_to_f64(c.x.get()), c.expected) << c.what;

    MpNumber negative_zero(64);
    mpfr_set_zero(negative_zero.get(), -1);
    double z = mpf_to_f64(negative_zero.get());
    EXPECT_EQ(z, 0.0);
    EXPECT_FALSE(std::signbit(z));
    MpNumber nan(64);
    mpfr_set_nan(nan.get());
    EXPECT_TRUE(std::isnan(mpf_to_f64(nan.get())));
}

TEST(MpfToValue, FloatBelow54BitsElseMpf) {
    PyValue f = mpf_to_value(mp(3, -1, 64));
    ASSERT_TRUE(f.is(Kind::Float));
    EXPECT_EQ(f.float_value(), 1.5);
    WorkingPrecisionScope at(80);
    PyValue m = mpf_to_value(mp(pow2(100) + 1, -100, 128));
    ASSERT_TRUE(m.is(Kind::Mpf));
    EXPECT_EQ(mpfr_get_prec(m.payload<MpfObj>().v), 80);
}

}  // namespace
}  // namespace wy
