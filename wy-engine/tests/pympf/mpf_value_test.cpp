// How numbers become mpf values: the builtin mpf, rounding to a number of bits,
// and the one road (mpf_to_value) that makes floats in float mode.
#include <gtest/gtest.h>

#include "mpf_support.hpp"
#include "py/builtins_numeric.hpp"
#include "py/ops.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

using test::mp;
using test::show_mp;

struct NewCase {
    uint64_t bits;
    PyValue x;
    const char* want;
};

TEST(MpfNew, ByKindAndPrecision) {
    const NewCase kCases[] = {
        {53, 0.1, "float 0.1"},  // float mode: plain floats, through py_to_f64
        {53, "0.1", "Type(\"a number is required\")"},  // which reads no text
        {53, py_fraction_from_ratio(mpq_class(2, 3)), "float 0.6666666666666666"},
        {53, py_list_from_vec({}), "Type(\"a number is required\")"},
        {100, " 2.5\u3000", "mpf100 2.5"},  // Unicode white space trimmed
        {100, "abc", "Value(\"cannot create mpf from 'abc'\")"},
        {100, "", "Value(\"cannot create mpf from ''\")"},
        {100, "nan", "Value(\"cannot create mpf from 'nan'\")"},  // read as NaN, which is no number here
        {100, "1e400", "mpf100 ~inf"},
        {100, py_list_from_vec({}), "Type(\"cannot create mpf from this value\")"},
        {100, PyValue(), "Type(\"cannot create mpf from this value\")"},
        {100, PyValue::make_complex(1, 0), "Type(\"cannot create mpf from this value\")"},
        {100, 3, "mpf100 3.0"},
        {100, true, "mpf100 1.0"},
        {100, 0.1, "mpf100 0.1"},  // the double's exact value
        {100, py_fraction_from_ratio(mpq_class(1, 3)), "mpf100 ~0.3333333333333333"},
        {100, py_int_from_bigint(mpz_class(1) << 200), "mpf100 1.6069380442589903e+60"},
    };
    for (const auto& c : kCases) {
        WorkingPrecisionScope at(c.bits);
        EXPECT_EQ(show_mp(mpf_new(c.x)), c.want) << c.bits << " " << py_repr(c.x);
    }
}

TEST(MpfNew, TextIsReadAtTheWorkingPrecision) {
    WorkingPrecisionScope at(200);
    PyValue v = mpf_new("0.1").value();
    EXPECT_TRUE(test::same_mp(v.payload<MpfObj>().v, mp("0.1", 200).get()));
    // An mpf keeps its bits when the precision drops; operations then round to the new one.
    at.set(60);
    PyValue again = mpf_new(v).value();
    EXPECT_TRUE(test::same_mp(again.payload<MpfObj>().v, mp("0.1", 60).get()));
    EXPECT_EQ(mpfr_get_prec(v.payload<MpfObj>().v), 200);
}

// p bits of a mantissa written in binary, as 1.b1b2... at exponent 1.
MpNumber binary(const char* bits, mpfr_prec_t p) {
    MpNumber x(p);
    mpfr_set_str(x.get(), bits, 2, MPFR_RNDN);
    return x;
}

TEST(MpfRound, HalfToEvenOnTheMantissa) {
    struct Case {
        const char* from;
        mpfr_prec_t p;
        const char* want;
    } kCases[] = {
        {"1.011", 3, "1.10"},   // a tie, lowest kept bit 1: up
        {"1.001", 3, "1.00"},   // a tie, lowest kept bit 0: stays
        {"1.111", 3, "10.0"},   // the carry raises the exponent
        {"1.0011", 3, "1.01"},  // above the tie (sticky bit)
        {"1.0111", 3, "1.10"},
        {"-1.011", 3, "-1.10"},
        {"1.011", 0, "1.011"},  // p = 0 leaves it
        {"1.011", 9, "1.011"},  // no bits below p
    };
    for (const auto& c : kCases) {
        MpNumber r = mpf_round(binary(c.from, 64), c.p);
        EXPECT_EQ(mpfr_cmp(r.get(), binary(c.want, 64).get()), 0) << c.from << " to " << c.p;
    }
}

TEST(MpfRound, ExponentRangeIsThirtyTwoBits) {
    WorkingPrecisionScope at(64);
    // The largest mpf exponent: 2^(2^31 - 1) times (1 - 2^-3) is finite; rounding it to 2 bits carries past.
    MpNumber top(64);
    mpfr_set_ui_2exp(top.get(), 7, INT32_MAX - 3, MPFR_RNDN);
    ASSERT_TRUE(mpfr_number_p(top.get()));
    MpNumber r = mpf_round(top, 2);
    EXPECT_TRUE(mpfr_inf_p(r.get()) && mpfr_sgn(r.get()) > 0);
    MpNumber bottom(64);
    mpfr_set_si_2exp(bottom.get(), -1, static_cast<long>(INT32_MIN) - 1, MPFR_RNDN);  // -0.5 * 2^(-2^31)
    EXPECT_TRUE(mpfr_number_p(bottom.get()) && !mpfr_zero_p(bottom.get()));
}

TEST(MpfToValue, FollowsThePrecisionOfItsTime) {
    PyValue m;
    {
        WorkingPrecisionScope at(100);
        m = mpf_new("0.1").value();
        EXPECT_EQ(show_mp(py_neg(m)), "mpf100 ~-0.1");
        EXPECT_EQ(show_mp(py_abs(py_neg(m).value())), "mpf100 ~0.1");
    }
    // Back in float mode, negation and abs of the old value give floats.
    EXPECT_EQ(show_mp(py_neg(m)), "float -0.1");
    EXPECT_EQ(show_mp(py_abs(m)), "float 0.1");
    MpNumber inf(64);
    mpfr_set_inf(inf.get(), -1);
    WorkingPrecisionScope at(80);
    EXPECT_EQ(show_mp(py_abs(test::mpf_value(inf.get()))), "mpf80 inf");
}

}  // namespace
}  // namespace wy
