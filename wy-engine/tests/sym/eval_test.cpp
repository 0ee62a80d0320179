// Double values of expressions: the two ways of failing of the runtime's
// evaluator, and the reasons of the module functions' one.
#include <gtest/gtest.h>

#include <cmath>

#include "expr_builder.hpp"
#include "sym/eval.hpp"

namespace wy::test {
namespace {

std::string outcome(const SymF64<F64Failure>& r) {
    if (r.ok()) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", r.value);
        return buf;
    }
    return *r.failure == F64Failure::NotReal ? "NotReal" : "Undefined";
}

std::string outcome(const SymF64<EvalFailure>& r) {
    if (r.ok()) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", r.value);
        return buf;
    }
    switch (*r.failure) {
        case EvalFailure::ZeroDivision: return "ZeroDivision";
        case EvalFailure::Overflow: return "Overflow";
        case EvalFailure::Value: return "Value";
        case EvalFailure::NotReal: return "NotReal";
    }
    return "?";
}

TEST(EvalF64, UndefinedAndNotRealApart) {
    Ex x = sym("x");
    struct Case {
        const char* why;
        Ex e;
        const char* expected;
    } cases[] = {
        {"pi + 1", pi() + 1, "4.1415926535897931"},
        {"E**2 is exp(2)", power(E(), 2), "7.3890560989306504"},
        {"a symbol without a value", x, "Undefined"},
        {"zoo", zoo(), "Undefined"},
        {"nan", nan(), "Undefined"},
        {"an odd root of a negative number", power(-8, q(1, 3)), "NotReal"},
        {"a square root of a negative number", power(-4, q(1, 2)), "NotReal"},
        {"an integer power of a negative sum", power(pi() - 4, 3), "-0.63252876046240814"},
        {"an exponent outside 32 bits", power(pi(), sym_number(mpq_class(10000000000L))), "Undefined"},
        {"an integer power overflows to infinity", power(pi(), 1000), "inf"},
        {"but not inside a sum", power(pi(), 1000) + 1, "Undefined"},
        {"log(-1)", fn(FuncKind::Log, -1), "NotReal"},
        {"log(pi - pi)", fn(FuncKind::Log, fn(FuncKind::Sin, pi())), "Undefined"},
        {"asin(2)", fn(FuncKind::Asin, 2), "NotReal"},
        {"asin(1/2)", fn(FuncKind::Asin, q(1, 2)), "0.52359877559829893"},
        {"exp(1000) overflows", fn(FuncKind::Exp, 1000), "Undefined"},
        {"cot is cos/sin", fn(FuncKind::Cot, q(1, 3)), "2.8880570362772775"},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(sym_eval_f64_with(*c.e, sym_no_symbols)), c.expected) << c.why;

    auto at_two = [](std::string_view name) -> std::optional<double> {
        if (name == "x") return 2.0;
        return std::nullopt;
    };
    EXPECT_EQ(outcome(sym_eval_f64_with(*(x * x + 1), at_two)), "5");
    EXPECT_EQ(outcome(sym_eval_f64_with(*(x + sym("y")), at_two)), "Undefined");
}

TEST(ConstF64, ReasonsOfFailure) {
    Ex x = sym("x");
    auto at = [](double v) {
        return [v](std::string_view name) -> std::optional<double> {
            if (name == "x") return v;
            return std::nullopt;
        };
    };
    EXPECT_EQ(outcome(sym_const_f64(*pi(), sym_no_symbols)), "3.1415926535897931");
    EXPECT_EQ(outcome(sym_const_f64(*x, sym_no_symbols)), "Value");
    EXPECT_EQ(outcome(sym_const_f64(*root(x), at(2))), "1.4142135623730951");
    EXPECT_EQ(outcome(sym_const_f64(*root(x), at(-4))), "NotReal");
    EXPECT_EQ(outcome(sym_const_f64(*power(x, q(1, 3)), at(-8))), "NotReal");
    EXPECT_EQ(outcome(sym_const_f64(*power(x, 3), at(-2))), "-8");
    EXPECT_EQ(outcome(sym_const_f64(*power(x, -1), at(0))), "ZeroDivision");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Log, x), at(0))), "-inf");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Log, x), at(-1))), "NotReal");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Asin, x), at(2))), "NotReal");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Acos, x), at(1))), "0");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Cot, x), at(0))), "ZeroDivision");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Csc, x), at(0))), "ZeroDivision");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Sec, x), at(1.5707963267948966))), "16331239353195370");
    EXPECT_EQ(outcome(sym_const_f64(*(x + sym("y")), at(1))), "Value");
    // A number beyond the double range has no value, which is NaN, not a failure.
    EXPECT_EQ(outcome(sym_const_f64(*sym_number(mpq_class(mpz_class(1) << 2000)), sym_no_symbols)), "nan");
}

}  // namespace
}  // namespace wy::test
