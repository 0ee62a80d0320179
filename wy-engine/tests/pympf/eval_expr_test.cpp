// Expressions evaluated in multi-precision arithmetic: the value with its
// failure reasons and precisions, its accuracy against a far more precise
// evaluation, and the log-magnitude evaluation of huge terms in n.
#include <gtest/gtest.h>

#include <cmath>

#include "mpf_support.hpp"
#include "pympf/eval_expr.hpp"
#include "pympf/precision.hpp"
#include "sym/expr.hpp"
#include "symparse/readers.hpp"

namespace wy {
namespace {

using test::mp;

ExprRef read(const char* text) { return symparse_expression(text, {"x", "y", "n"}).value(); }

std::string reason(EvalFailure f) {
    switch (f) {
        case EvalFailure::ZeroDivision: return "ZeroDivision";
        case EvalFailure::Overflow: return "Overflow";
        case EvalFailure::Value: return "Value";
        case EvalFailure::NotReal: return "NotReal";
    }
    return "?";
}

// The result as its precision and its nearest double, or the reason.
std::string show(const EvalResult<MpNumber>& r) {
    if (!r.ok()) return reason(r.error());
    char buf[64];
    std::snprintf(buf, sizeof buf, "%ld %.17g", static_cast<long>(mpfr_get_prec(r.value().get())), mpf_to_f64(r.value().get()));
    return buf;
}

// x and y at 200 bits; other names unknown.
struct Point {
    MpNumber x, y;
    MpLookup lookup() const {
        return [this](std::string_view name) -> mpfr_srcptr {
            if (name == "x") return x.get();
            if (name == "y") return y.get();
            return nullptr;
        };
    }
};

TEST(MpfEvalExpr, ValuesAndReasons) {
    WorkingPrecisionScope at(200);
    ExprRef x = sym_symbol("x");
    struct Case {
        ExprRef e;
        const char* x;
        const char* y;
        const char* expected;
    } cases[] = {
        {read("x^(1/2)"), "-4", "0", "NotReal"},
        {read("x^(1/2)"), "4", "0", "200 2"},
        {read("x^3"), "-2", "0", "200 -8"},
        {read("x^(2/3)"), "-8", "0", "NotReal"},
        {read("x^(-1)"), "0", "0", "ZeroDivision"},
        {sym_pow(x, sym_number(mpq_class(mpz_class("1000000000000000000000000000000")))), "2", "0", "Overflow"},
        {read("x^y"), "0", "-1", "ZeroDivision"},
        {read("x^y"), "0", "0", "200 1"},
        {read("x^y"), "0", "2.5", "200 0"},
        {read("x^y"), "-2", "3", "200 -8"},  // a negative base to an integer-valued power
        {read("x^y"), "-2", "0.5", "NotReal"},
        {read("cot(x)"), "0", "0", "ZeroDivision"},
        {read("csc(x)"), "0", "0", "ZeroDivision"},
        {read("sec(x)"), "0", "0", "200 1"},
        {read("asin(x)"), "2", "0", "NotReal"},
        {read("log(x)"), "0", "0", "200 -inf"},
        {read("log(x)"), "-1", "0", "NotReal"},
        {read("x + n"), "1", "0", "Value"},  // n has no value here
        {sym_add2(x, sym_zoo()), "1", "0", "Value"},
        {sym_func(FuncKind::Abs, x), "-3", "0", "200 3"},
        {read("exp(x) + sin(x)"), "1", "0", "200 3.5597528132669418"},
    };
    for (const Case& c : cases) {
        Point p{mp(c.x, 200), mp(c.y, 200)};
        EXPECT_EQ(show(mpf_eval_expr(*c.e, p.lookup(), 200)), c.expected) << sym_expr_to_text(*c.e) << " at " << c.x;
    }
}

TEST(MpfEvalExpr, ExactNumbersAtTheirOwnBits) {
    WorkingPrecisionScope at(200);
    auto none = [](std::string_view) -> mpfr_srcptr { return nullptr; };
    // 1/3: the quotient at 164 bits, rounded to 100.
    auto third = mpf_eval_expr(*sym_number(mpq_class(1, 3)), none, 100);
    ASSERT_TRUE(third.ok());
    MpNumber want(164), want100(100);
    mpfr_set_ui(want.get(), 1, MPFR_RNDN);
    mpfr_div_ui(want.get(), want.get(), 3, MPFR_RNDN);
    mpfr_set(want100.get(), want.get(), MPFR_RNDN);
    EXPECT_TRUE(test::same_mp(third.value().get(), want100.get()));
    // A numerator beyond 64 bits is rounded to the working precision first.
    mpz_class big = (mpz_class(1) << 300) + 1;
    auto huge = mpf_eval_expr(*sym_number(mpq_class(big)), none, 400);
    ASSERT_TRUE(huge.ok());
    EXPECT_EQ(mpfr_cmp_ui_2exp(huge.value().get(), 1, 300), 0);  // 2**300 + 1 at 200 bits
    // Everything else works at the working precision: 1/3 is made at 200 bits,
    // the sum rounded to 60.
    WorkingPrecisionScope coarse(60);
    Point zero{mp("0", 200), mp("0", 200)};
    auto sum = mpf_eval_expr(*read("x + 1/3"), zero.lookup(), 200);
    ASSERT_TRUE(sum.ok());
    MpNumber third60(60);
    mpfr_set(third60.get(), want.get(), MPFR_RNDN);
    EXPECT_TRUE(test::same_mp(sum.value().get(), third60.get()));
}

// Every result at 200 bits lies within a few units of its last place of the
// value at 1000 bits.
TEST(MpfEvalExpr, AccurateToTheWorkingPrecision) {
    const char* cases[] = {
        "exp(x) + sin(x)*cos(y) - tan(x/3)",
        "sqrt(x^2 + y^2) / (x + 1/7)",
        "log(x) + asin(1/x) + acos(y/4) + atan(x*y)",
        "sinh(x) - cosh(y) + tanh(x - y)",
        "x^y + y^(1/3) - pi*e",
        "sec(x) + csc(y) + cot(x + y)",
        "(x + 1)^(-5) + 1/(x - y)",
    };
    for (const char* text : cases) {
        ExprRef e = read(text);
        auto value_at = [&](mpfr_prec_t bits) {
            WorkingPrecisionScope at(static_cast<uint64_t>(bits));
            Point p{mp("1.37", 1000), mp("2.25", 1000)};
            return mpf_eval_expr(*e, p.lookup(), bits);
        };
        auto coarse = value_at(200), fine = value_at(1000);
        ASSERT_TRUE(coarse.ok() && fine.ok()) << text;
        MpNumber diff(1000);
        mpfr_sub(diff.get(), coarse.value().get(), fine.value().get(), MPFR_RNDN);
        mpfr_div(diff.get(), diff.get(), fine.value().get(), MPFR_RNDN);
        EXPECT_LT(std::fabs(mpf_to_f64(diff.get())), 0x1p-190) << text;
    }
}

// sign and log at 200 bits, or the reason.
std::string show(const EvalResult<LogMagnitude>& r) {
    if (!r.ok()) return reason(r.error());
    char buf[64];
    std::snprintf(buf, sizeof buf, "%+d %.17g", r.value().sign, mpf_to_f64(r.value().log.get()));
    return buf;
}

TEST(MpfEvalLogmag, HugeTermsInN) {
    MpNumber n = mp("1e12", 200);
    auto lm = [&](const char* text) { return mpf_eval_logmag(*read(text), n.get(), 200); };
    EXPECT_EQ(show(lm("n^n")), "+1 27631021115928.547");  // 10**12 * log(10**12)
    EXPECT_EQ(show(lm("exp(n)")), "+1 1000000000000");
    EXPECT_EQ(show(lm("(n+1)/n")), "+1 9.9999999999949996e-13");
    EXPECT_EQ(show(lm("-n^3")), "-1 82.893063347785642");
    EXPECT_EQ(show(lm("(-n)^3")), "-1 82.893063347785642");
    EXPECT_EQ(show(lm("(-n)^(1/2)")), "NotReal");
    EXPECT_EQ(show(lm("n - sqrt(n^2)")), "+0 0");  // kept terms that cancel exactly
    EXPECT_EQ(show(lm("log(n - sqrt(n^2))")), "ZeroDivision");
    EXPECT_EQ(show(lm("log(-n)")), "NotReal");
    EXPECT_EQ(show(lm("x + n")), "Value");  // only n is known
    EXPECT_EQ(show(lm("sin(n^n)")), "Overflow");  // its argument cannot be formed
    // A term more than c + 64 below the largest cannot change the sum.
    auto alone = lm("n^n"), with_one = lm("n^n + 1");
    ASSERT_TRUE(alone.ok() && with_one.ok());
    EXPECT_TRUE(test::same_mp(alone.value().log.get(), with_one.value().log.get()));
    // sin(10**12) at 200 bits; its argument went through exp(log(n)), off in
    // the last bits, which a sine of 10**12 magnifies by 10**12.
    auto s = lm("sin(n)");
    ASSERT_TRUE(s.ok());
    MpNumber want(200);
    mpfr_sin(want.get(), n.get(), MPFR_RNDN);
    EXPECT_EQ(s.value().sign, mpfr_sgn(want.get()) > 0 ? 1 : -1);
    mpfr_abs(want.get(), want.get(), MPFR_RNDN);
    mpfr_log(want.get(), want.get(), MPFR_RNDN);
    mpfr_sub(want.get(), want.get(), s.value().log.get(), MPFR_RNDN);
    EXPECT_LT(std::fabs(mpf_to_f64(want.get())), 1e-40);
}

TEST(MpfEvalLogmag, NestingIsBounded) {
    MpNumber n = mp("0.5", 200);
    auto nested = [](int levels) {
        ExprRef e = sym_symbol("n");
        for (int i = 0; i < levels; ++i) e = sym_func(FuncKind::Atan, e);
        return e;
    };
    EXPECT_TRUE(mpf_eval_logmag(*nested(64), n.get(), 200).ok());
    auto deep = mpf_eval_logmag(*nested(65), n.get(), 200);
    ASSERT_FALSE(deep.ok());
    EXPECT_EQ(deep.error(), EvalFailure::Overflow);
}

TEST(MpfEvalLogmag, ConversionsBothWays) {
    auto logmag = [](const char* text) {
        MpNumber v(200);
        mpfr_set_str(v.get(), text, 10, MPFR_RNDN);
        LogMagnitude r = mpf_logmag(v.get(), 200);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%+d %g", r.sign, mpf_to_f64(r.log.get()));
        return std::string(buf);
    };
    EXPECT_EQ(logmag("0"), "+0 0");
    EXPECT_EQ(logmag("-1"), "-1 0");
    EXPECT_EQ(logmag("nan"), "+1 nan");
    EXPECT_EQ(logmag("-inf"), "-1 inf");

    auto back = [](int sign, const char* log) { return show(mpf_from_logmag({sign, mp(log, 200)}, 200)); };
    EXPECT_EQ(back(0, "5"), "200 0");
    EXPECT_EQ(back(-1, "0"), "200 -1");
    EXPECT_EQ(back(1, "100000"), "200 inf");  // beyond the double range, but allowed
    EXPECT_EQ(back(1, "100000.5"), "Overflow");
    EXPECT_EQ(back(-1, "-100001"), "Overflow");
}

}  // namespace
}  // namespace wy
