// Double values of expressions: the two ways of failing of the runtime's
// evaluator, and the reasons of the module functions' one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "expr_builder.hpp"
#include "sym/eval.hpp"

namespace wy::test {
namespace {

// Evaluates expressions to doubles through three entry points and turns each result, a value or a
// reason of failure, into one string, so that a table can hold both in one column. The two outcome
// overloads are chosen by the failure type: sym_eval_f64_with reports one of two reasons, while
// sym_const_f64 and sym_eval_f64_values report one of four. Symbols get their values from a lookup
// by name, and a lookup that returns nothing makes the evaluation fail. The same input can end
// differently in each evaluator, and the tests pin down those differences.
std::string outcome(const SymF64<F64Failure>& r) {
    if (r.ok()) {
        char buf[40];
        // Seventeen significant digits tell any two finite doubles apart, so equal text means an
        // equal value, down to the last bit.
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
    // There is no default label, so a compiler can warn when a new reason is added to the enum and
    // not handled here.
    switch (*r.failure) {
        case EvalFailure::ZeroDivision: return "ZeroDivision";
        case EvalFailure::Overflow: return "Overflow";
        case EvalFailure::Value: return "Value";
        case EvalFailure::NotReal: return "NotReal";
    }
    return "?";
}

// The constructors run first and can settle a row before evaluation. The log row holds sin(pi),
// which is built as exact 0, and log(0) is built as zoo, hence Undefined. The E**2 row tells
// exp(2) from squaring the double nearest E, which ends in ...6495.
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
    // sym_no_symbols supplies no values, so only constant expressions can succeed in this table.
    for (const Case& c : cases) EXPECT_EQ(outcome(sym_eval_f64_with(*c.e, sym_no_symbols)), c.expected) << c.why;

    auto at_two = [](std::string_view name) -> std::optional<double> {
        if (name == "x") return 2.0;
        return std::nullopt;
    };
    EXPECT_EQ(outcome(sym_eval_f64_with(*(x * x + 1), at_two)), "5");
    // One symbol without a value fails the whole sum, even though x has one.
    EXPECT_EQ(outcome(sym_eval_f64_with(*(x + sym("y")), at_two)), "Undefined");
}

// At a pole the outcome depends on the function: x**-1, cot and csc at 0 report ZeroDivision,
// while log at 0 gives the value -inf.
TEST(ConstF64, ReasonsOfFailure) {
    Ex x = sym("x");
    auto at = [](double v) {
        // Captures v by copy, because the lookup is used after at() has returned.
        return [v](std::string_view name) -> std::optional<double> {
            if (name == "x") return v;
            return std::nullopt;
        };
    };
    EXPECT_EQ(outcome(sym_const_f64(*pi(), sym_no_symbols)), "3.1415926535897931");
    EXPECT_EQ(outcome(sym_const_f64(*x, sym_no_symbols)), "Value");
    EXPECT_EQ(outcome(sym_const_f64(*root(x), at(2))), "1.4142135623730951");
    EXPECT_EQ(outcome(sym_const_f64(*root(x), at(-4))), "NotReal");
    // The real cube root -2 is not used: a negative base with a fractional exponent is NotReal.
    // The integer exponent in the next check gives a real -8.
    EXPECT_EQ(outcome(sym_const_f64(*power(x, q(1, 3)), at(-8))), "NotReal");
    EXPECT_EQ(outcome(sym_const_f64(*power(x, 3), at(-2))), "-8");
    EXPECT_EQ(outcome(sym_const_f64(*power(x, -1), at(0))), "ZeroDivision");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Log, x), at(0))), "-inf");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Log, x), at(-1))), "NotReal");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Asin, x), at(2))), "NotReal");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Acos, x), at(1))), "0");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Cot, x), at(0))), "ZeroDivision");
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Csc, x), at(0))), "ZeroDivision");
    // The argument is the double nearest pi/2, not pi/2 itself. Its cosine is about 6.1e-17, so
    // the secant is large but finite.
    EXPECT_EQ(outcome(sym_const_f64(*fn(FuncKind::Sec, x), at(1.5707963267948966))), "16331239353195370");
    EXPECT_EQ(outcome(sym_const_f64(*(x + sym("y")), at(1))), "Value");
    // A number beyond the double range has no value, which is NaN, not a failure.
    EXPECT_EQ(outcome(sym_const_f64(*sym_number(mpq_class(mpz_class(1) << 2000)), sym_no_symbols)), "nan");
}

// A lookup giving x and y their values; an absent one is no value.
SymLookup point(std::optional<double> x, std::optional<double> y = std::nullopt) {
    // Holds copies of both optionals, so the lookup outlives this call. A y left out gives the
    // same answer as an unknown name.
    return [x, y](std::string_view name) -> std::optional<double> {
        if (name == "x") return x;
        if (name == "y") return y;
        return std::nullopt;
    };
}

// Unlike sym_const_f64 above, this evaluator reports Value for roots and logs of negative numbers
// and for log at 0. Overflow means that finite inputs gave an infinite result: exp(1000)
// overflows, but exp of an infinity is simply inf. 2**1024 is the first power of two beyond the
// double range.
TEST(EvalValues, ReasonsOfFailureAtAPoint) {
    Ex x = sym("x"), y = sym("y");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* why;
        Ex e;
        SymLookup at;
        const char* expected;
    } cases[] = {
        {"zero to a negative power", power(x, -1), point(0), "ZeroDivision"},
        {"square root of a negative number", root(x), point(-4), "Value"},
        {"odd root of a negative number", power(x, q(1, 3)), point(-8), "Value"},
        {"integer power of a negative number", power(x, 3), point(-2), "-8"},
        {"exp overflows", fn(FuncKind::Exp, x), point(1000), "Overflow"},
        {"exp of an infinity is a value", fn(FuncKind::Exp, x), point(inf), "inf"},
        {"cosh overflows", fn(FuncKind::Cosh, x), point(1000), "Overflow"},
        {"tanh saturates", fn(FuncKind::Tanh, x), point(1000), "1"},
        {"an integer power overflows", power(x, 1000), point(10), "Overflow"},
        {"a symbolic power overflows", power(x, y), point(2, 1024), "Overflow"},
        {"an infinite base is no overflow", power(x, y), point(inf, 2.5), "inf"},
        {"sec at 0", fn(FuncKind::Sec, x), point(0), "1"},
        {"cot at 0", fn(FuncKind::Cot, x), point(0), "ZeroDivision"},
        {"csc at 0", fn(FuncKind::Csc, x), point(0), "ZeroDivision"},
        {"tan near pi/2", fn(FuncKind::Tan, x), point(1.5707963267948966), "16331239353195370"},
        {"sin of an infinity", fn(FuncKind::Sin, x), point(inf), "Value"},
        {"log at 0", fn(FuncKind::Log, x), point(0), "Value"},
        {"log of a negative number", fn(FuncKind::Log, x), point(-1), "Value"},
        {"asin just beyond 1", fn(FuncKind::Asin, x), point(1.0000001), "Value"},
        {"asin of NaN", fn(FuncKind::Asin, x), point(std::nan("")), "nan"},
        {"a symbol without a value", x + y, point(1), "Value"},
        {"zoo", zoo(), point(0), "Value"},
    };
    // The last argument is false for plain double addition; the next test also passes true, for
    // exact sums.
    for (const Case& c : cases) EXPECT_EQ(outcome(sym_eval_f64_values(*c.e, c.at, false)), c.expected) << c.why;
}

// An exact sum is rounded once, at the end, so neither cancelling nor the order of terms loses
// small parts.
TEST(EvalValues, ExactSums) {
    Ex sum = sym("x") + sym("y") + 1;  // stored as 1 + x + y
    // Doubles near 1e16 are 2 apart, so adding 1 to it is a tie that rounds back to 1e16.
    SymLookup at = point(1e16, -1e16);
    EXPECT_EQ(outcome(sym_eval_f64_values(*sum, at, true)), "1");
    EXPECT_EQ(outcome(sym_eval_f64_values(*sum, at, false)), "0");  // 1 + 1e16 loses the 1
    // The rows test the final rounding. 2**-53 is half the gap above 1 and alone would tie back to
    // 1; the further 2**-106 tips it up to 1 + 2**-52. Likewise 2**53 + 1 is a tie, and 2**-52
    // more lifts it to 2**53 + 2.
    struct Case {
        std::vector<double> values;
        double expected;  // math.fsum
    } cases[] = {
        {{}, 0.0},
        {{1e100, 1.0, -1e100}, 1.0},
        {{0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, 1.0},
        {{1.0, 1e-16, 1e-16}, 1.0000000000000002},
        {{1.0, 0x1p-53, 0x1p-106}, 1.0000000000000002},  // above half-way: rounds up
        {{0x1p53, 1.0, 0x1p-52}, 9007199254740994.0},
    };
    // Compared without tolerance, since the correctly rounded sum is a single double.
    for (const Case& c : cases) EXPECT_EQ(sym_exact_sum(c.values), c.expected) << c.values.size();
}

}  // namespace
}  // namespace wy::test
