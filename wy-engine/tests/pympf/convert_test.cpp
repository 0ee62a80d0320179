// Runtime numbers as multi-precision numbers and back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "py/fraction.hpp"
#include "pympf/convert.hpp"
#include "pympf/kind.hpp"

namespace wy {
namespace {

// Checks conversions from runtime values and decimal text to MPFR numbers, and back from those to
// doubles and runtime values. Many inputs are built as exact integers times a power of two, so
// their last bit is known and a wrong rounding shows. Expected values are exact or rounded by MPFR
// itself. The working precision is shared state: the tests start in float mode at 53 bits, and a
// WorkingPrecisionScope raises it until the enclosing test ends.
mpz_class pow2(unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 2, k);
    return z;
}

// x = m · 2^e exactly, at `bits` of precision.
MpNumber mp(const mpz_class& m, long e, mpfr_prec_t bits) {
    MpNumber x(bits);
    // Exact only while the significant bits of m fit in `bits`; a wider m would be rounded to
    // nearest here and the case would lose its deciding last bit.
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

    // The integer needs 101 bits, so at 64 bits its final 1 is dropped and exactly 2^100 is left.
    auto b = mpf_from_value(py_int_from_bigint(pow2(100) + 1));  // rounds at 64 bits
    ASSERT_TRUE(b);
    EXPECT_EQ(mpfr_cmp_d(b->get(), std::ldexp(1.0, 100)), 0);
    auto i = mpf_from_value(PyValue(INT64_MIN));  // 64 bits are exact
    EXPECT_EQ(mpfr_get_si(i->get(), MPFR_RNDN), INT64_MIN);
    EXPECT_EQ(mpfr_get_d(mpf_from_value(PyValue(0.1))->get(), MPFR_RNDN), 0.1);
    EXPECT_EQ(mpfr_get_si(mpf_from_value(PyValue(true))->get(), MPFR_RNDN), 1);

    // Text that spells a number is refused like the other kinds here, and so is a complex value
    // whose imaginary part is zero.
    for (const PyValue& v : {PyValue("3"), PyValue(), PyValue::make_complex(1, 0), py_list_from_vec({})})
        EXPECT_FALSE(mpf_from_value(v)) << static_cast<int>(v.kind());

    // Above 64 bits the floor no longer matters and the working precision itself is used.
    WorkingPrecisionScope at(100);
    EXPECT_EQ(mpfr_get_prec(mpf_from_value(PyValue(1))->get()), 100);
}

TEST(MpfParseDecimal, ReadsOrGivesNaN) {
    // This odd integer lies between 2^73 and 2^74, so it needs 74 bits and is already rounded when
    // stored at 64.
    MpNumber x = mpf_parse_decimal("12345678901234567890123", 64);
    EXPECT_EQ(mpfr_get_d(x.get(), MPFR_RNDN), 12345678901234567890123.0);
    EXPECT_TRUE(mpfr_nan_p(mpf_parse_decimal("12x", 64).get()));
    EXPECT_TRUE(mpfr_nan_p(mpf_parse_decimal("", 64).get()));
}

// Subnormals show why one rounding matters. (2^70 + 1) · 2^-1145 is 2^-1075 + 2^-1145, just above
// half the smallest subnormal. Rounding to 53 bits first would leave exactly 2^-1075, a tie that
// then goes to zero instead of up.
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
    // The comparison above also holds for -0.0, so only the sign bit proves that the zero came
    // back positive.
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
    // The input needs 101 bits and carries 128; the result takes the 80 working bits instead.
    PyValue m = mpf_to_value(mp(pow2(100) + 1, -100, 128));
    ASSERT_TRUE(m.is(Kind::Mpf));
    EXPECT_EQ(mpfr_get_prec(m.payload<MpfObj>().v), 80);
}

}  // namespace
}  // namespace wy
