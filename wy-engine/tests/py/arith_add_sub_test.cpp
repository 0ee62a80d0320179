// "+", "-", "+=" and unary minus: the order of the numeric rules, widening and
// narrowing of integers, and the sequence forms.
#include <cmath>
#include <limits>

#include "arith_test_support.hpp"

namespace wy {
namespace {

using namespace testing_arith;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ArithAdd, NumericTower) {
    check_table(py_add, {
        {"True + True", true, true, 2},                      // an int, never a bool
        {"True + 0.5", true, 0.5, 1.5},
        {"2**63-1 + 1", INT64_MAX, 1, pow2(63)},             // widens
        {"-2**63 + -1", INT64_MIN, -1, pow2(63, -1, -1)},
        {"2**63 + -1", pow2(63), -1, INT64_MAX},             // narrows back to an int
        {"2**64 + -2**64", pow2(64), pow2(64, 0, -1), 0},
        {"Fraction(1,2) + Fraction(1,2)", frac(1, 2), frac(1, 2), frac(1, 1)},  // stays a Fraction
        {"Fraction(1,3) + 1", frac(1, 3), 1, frac(4, 3)},
        {"2**64 + Fraction(1,2)", pow2(64), frac(1, 2), py_fraction_from_ratio(mpq_class(pow2(65, 1).bigint(), mpz_class(2)))},
        {"Fraction(1,2) + 0.5", frac(1, 2), 0.5, 1.0},
        {"0.5 + Fraction(1,2)", 0.5, frac(1, 2), 1.0},
        {"(1+2j) + 1", cplx(1, 2), 1, cplx(2, 2)},
        {"Fraction(1,2) + 1j", frac(1, 2), cplx(0, 1), cplx(0.5, 1)},
        {"2**64 + 1.0", pow2(64), 1.0, 18446744073709551616.0},
        {"1e308 + 1e308", 1e308, 1e308, kInf},              // a result, not an error
        {"2**1024 + 1.0", pow2(1024), 1.0, ErrorKind::Overflow},
        {"2**1024 + 1j", pow2(1024), cplx(0, 1), {ErrorKind::Type, "unsupported operand for +"}},
        {"None + 1", PyValue(), 1, {ErrorKind::Type, "unsupported operand for +"}},
        {"'a' + 1", "a", 1, {ErrorKind::Type, "unsupported operand for +"}},
    });
}

TEST(ArithAdd, Sequences) {
    check_table(py_add, {
        {"'ab' + 'cd'", "ab", "cd", "abcd"},
        {"[1] + [2, 3]", list({1}), list({2, 3}), list({1, 2, 3})},
        {"(1,) + (2,)", tuple({1}), tuple({2}), tuple({1, 2})},
        {"[1] + (2,)", list({1}), tuple({2}), {ErrorKind::Type, "unsupported operand for +"}},
        {"(1,) + [2]", tuple({1}), list({2}), {ErrorKind::Type, "unsupported operand for +"}},
    });
    // The joined list is new, but its items are shared with the operands.
    PyValue inner = list({1});
    PyValue a = list({inner});
    PyValue joined = py_add(a, list({})).value();
    EXPECT_FALSE(joined.shares_payload(a));
    EXPECT_TRUE(joined.list_items()[0].shares_payload(inner));
}

TEST(ArithSub, NumericTower) {
    check_table(py_sub, {
        {"-2**63 - 1", INT64_MIN, 1, pow2(63, -1, -1)},
        {"0 - -2**63", 0, INT64_MIN, pow2(63)},
        {"2**63 - 1", pow2(63), 1, INT64_MAX},
        {"True - 2", true, 2, -1},
        {"Fraction(1,2) - Fraction(1,2)", frac(1, 2), frac(1, 2), frac(0, 1)},
        {"Fraction(1,2) - 0.25", frac(1, 2), 0.25, 0.25},
        {"1j - 1", cplx(0, 1), 1, cplx(-1, 1)},
        {"0.0 - 0.0", 0.0, 0.0, 0.0},
        {"inf - inf", kInf, kInf, kNaN},
        {"'ab' - 'b'", "ab", "b", {ErrorKind::Type, "unsupported operand for -"}},
        {"(1,) - (1,)", tuple({1}), tuple({1}), {ErrorKind::Type, "unsupported operand for -"}},
    });
}

// "-" on lists and sets is the set difference, tried before the numbers.
TEST(ArithSub, SetForms) {
    check_table(py_sub, {
        {"[1, 2, 2] - [2]", list({1, 2, 2}), list({2}), set({1})},  // a set, also for two lists
        {"{1, 2} - [1.0]", set({1, 2}), list({1.0}), set({2})},
        {"{1} - 1", set({1}), 1, {ErrorKind::Type, "unsupported operand for -"}},
        {"{'a': 1} - {'a': 1}", py_dict_from_vec({{"a", 1}}), py_dict_from_vec({{"a", 1}}),
         {ErrorKind::Type, "unsupported operand for -"}},
    });
}

TEST(ArithNeg, EveryKind) {
    const std::vector<std::pair<PyValue, Want>> cases = {
        {true, -1},  // an int
        {false, 0},
        {5, -5},
        {INT64_MIN, pow2(63)},
        {pow2(63), INT64_MIN},  // a bigint that negates into the 64-bit range is an int
        {pow2(64), pow2(64, 0, -1)},
        {0.0, -0.0},
        {-0.0, 0.0},
        {kNaN, kNaN},
        {cplx(1, -2), cplx(-1, 2)},
        {frac(-1, 2), frac(1, 2)},
        {"a", {ErrorKind::Type, "unsupported operand for unary -"}},
        {list({}), {ErrorKind::Type, "unsupported operand for unary -"}},
    };
    for (const auto& [x, want] : cases) EXPECT_TRUE(meets(py_neg(x), want)) << py_repr(x);
}

TEST(ArithIadd, ListExtendsInPlace) {
    PyValue x = list({1});
    PyValue alias = x;
    EXPECT_TRUE(fails(py_add(x, tuple({2})), ErrorKind::Type, "unsupported operand for +"));
    PyValue r = py_iadd(x, tuple({2})).value();
    EXPECT_TRUE(r.shares_payload(x));  // the same list, seen by every holder
    EXPECT_TRUE(same(alias, list({1, 2})));
    r = py_iadd(x, x).value();  // x += x doubles x
    EXPECT_TRUE(same(alias, list({1, 2, 1, 2})));
}

TEST(ArithIadd, OtherwiseANewValue) {
    PyValue s = "ab";
    PyValue r = py_iadd(s, "c").value();
    EXPECT_TRUE(same(r, "abc"));
    EXPECT_TRUE(same(s, "ab"));
    PyValue t = tuple({1});
    r = py_iadd(t, tuple({2})).value();
    EXPECT_FALSE(r.shares_payload(t));
    EXPECT_TRUE(same(t, tuple({1})));
    EXPECT_TRUE(fails(py_iadd(list({}), 1), ErrorKind::Type, "unsupported operand for +"));
}

// a + b - b == a and a - b == a + (-b), over mixes of kinds whose sums are exact.
TEST(ArithAddSub, InverseLaws) {
    const std::vector<std::vector<PyValue>> groups = {
        {0, true, -7, INT64_MAX, INT64_MIN, pow2(63), pow2(200, 3, -1), frac(-7, 3), frac(1, 6)},
        {0, true, -7, 2.5, -0.75, frac(1, 4), cplx(1.5, -2)},
    };
    for (const auto& xs : groups)
        for (const auto& a : xs)
            for (const auto& b : xs) {
                PyValue sum = py_add(a, b).value();
                PyValueResult back = py_sub(sum, b);
                ASSERT_TRUE(back.ok());
                EXPECT_TRUE(py_eq(back.value(), a)) << py_repr(a) << " + " << py_repr(b);
                PyValue neg_b = py_neg(b).value();
                EXPECT_TRUE(same(py_sub(a, b), py_add(a, neg_b).value())) << py_repr(a) << " - " << py_repr(b);
            }
}

}  // namespace
}  // namespace wy
