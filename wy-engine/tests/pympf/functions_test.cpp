// Elementary functions by name at the working precision.
#include <gtest/gtest.h>

#include "mpf_support.hpp"
#include "pympf/functions.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

using test::show_mp;

// Checks elementary functions looked up by name, comparing most outcomes as text. An empty hook
// result means the name or argument was not taken and becomes NOT_HANDLED; otherwise show_mp
// renders the value or the failure. The working precision decides which road is open: in float
// mode the hook declines even the names it knows.
std::string call(const char* name, const PyValue& x) {
    PyHookResult r = mpf_call_function(name, x);
    return r ? show_mp(*r) : "NOT_HANDLED";
}

TEST(MpfCallFunction, At100Bits) {
    WorkingPrecisionScope at(100);
    // Built inside the scope, so these arguments are made while 100 bits are in force.
    PyValue minus_one = mpf_new(-1).value(), minus_inf = mpf_new("-inf").value();
    struct Case {
        const char* name;
        PyValue x;
        const char* want;
    } kCases[] = {
        {"log", minus_one, "Unsupported(\"mpc\")"},
        {"log", minus_inf, "Unsupported(\"mpc\")"},
        {"log", 0, "mpf100 -inf"},
        {"log", 1, "mpf100 0.0"},
        {"log", mpf_new("inf").value(), "mpf100 inf"},
        {"cot", 0, "ZeroDivision"},
        {"csc", 0.0, "ZeroDivision"},
        {"sec", 0, "mpf100 1.0"},
        {"exp", 0, "mpf100 1.0"},
        {"exp", minus_inf, "mpf100 0.0"},
        {"sin", 0, "mpf100 0.0"},
        {"cos", 0, "mpf100 1.0"},
        {"tan", 0, "mpf100 0.0"},
        {"exp", py_fraction_from_ratio(mpq_class(1, 2)), "mpf100 ~1.6487212707001282"},
        {"sqrt", 4, "NOT_HANDLED"},  // not one of the eight
        {"exp", "1", "NOT_HANDLED"},  // no number
        {"exp", PyValue::make_complex(1, 0), "NOT_HANDLED"},
    };
    for (const auto& c : kCases) EXPECT_EQ(call(c.name, c.x), c.want) << c.name << " " << py_repr(c.x);
}

TEST(MpfCallFunction, QuotientsAreRoundedOnce) {
    WorkingPrecisionScope at(120);
    PyValue x = mpf_new("0.7").value();
    mpfr_srcptr v = x.payload<MpfObj>().v;
    // The expected quotients start from a sine and cosine already rounded to 120 bits, followed by
    // one rounded division. A cotangent rounded directly from x could differ in the last bit.
    MpNumber s(120), c(120), want(120);
    mpfr_sin(s.get(), v, MPFR_RNDN);
    mpfr_cos(c.get(), v, MPFR_RNDN);
    mpfr_div(want.get(), c.get(), s.get(), MPFR_RNDN);
    // Two layers are unwrapped: the arrow needs a handled call, and value() needs a call that
    // succeeded.
    PyValue cot = mpf_call_function("cot", x)->value();
    EXPECT_TRUE(test::same_mp(cot.payload<MpfObj>().v, want.get()));
    mpfr_ui_div(want.get(), 1, c.get(), MPFR_RNDN);
    PyValue sec = mpf_call_function("sec", x)->value();
    EXPECT_TRUE(test::same_mp(sec.payload<MpfObj>().v, want.get()));
}

TEST(MpfCallFunction, FloatModeLeavesEveryNameToTheCaller) {
    for (const char* name : {"exp", "log", "sin", "cos", "tan", "sec", "csc", "cot"})
        EXPECT_EQ(call(name, 1), "NOT_HANDLED") << name;
    // The direct exponential has no NOT_HANDLED outcome, so float mode and a non-number both end
    // in the same Unsupported failure.
    EXPECT_EQ(show_mp(mpf_exp_value(1)), "Unsupported(\"mp exp\")");
    WorkingPrecisionScope at(64);
    EXPECT_EQ(show_mp(mpf_exp_value(0)), "mpf64 1.0");
    EXPECT_EQ(show_mp(mpf_exp_value("x")), "Unsupported(\"mp exp\")");
}

}  // namespace
}  // namespace wy
