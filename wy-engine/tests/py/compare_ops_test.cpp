// "<" and "<=": the ways mixed numbers meet, subset tests on sets, and the
// places where the runtime's rules differ from CPython (pinned on purpose).
#include <cmath>
#include <limits>

#include "arith_test_support.hpp"

namespace wy {
namespace {

using namespace testing_arith;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const Want kT = PyValue(true);
const Want kF = PyValue(false);

TEST(CompareLt, Table) {
    check_table(py_lt, {
        {"1 < 2", 1, 2, kT},
        {"2 < 2", 2, 2, kF},
        {"1 < 1.5", 1, 1.5, kT},
        {"True < 1.5", true, 1.5, kT},
        {"False < True", false, true, kT},
        {"2**63 < 1e30", pow2(63), 1e30, kT},  // exact, through py_compare
        {"1e30 < 2**63", 1e30, pow2(63), kF},
        {"2**64 + 1 < 2.0**64 ... exact", pow2(64, 1), 18446744073709551616.0, kF},
        {"2.0**64 < 2**64 + 1", 18446744073709551616.0, pow2(64, 1), kT},
        // A 64-bit int meets a float as a double (CPython compares exactly and says True).
        {"2.0**53 < 2**53 + 1", 9007199254740992.0, pow2(53, 1), kF},
        {"Fraction(1,3) < 0.34", frac(1, 3), 0.34, kT},
        {"1 < nan", 1, kNaN, kF},
        {"nan < 1", kNaN, 1, kF},
        {"[1, 2] < [1, 3]", list({1, 2}), list({1, 3}), kT},
        {"(1, 2) < (1, 2, 0)", tuple({1, 2}), tuple({1, 2, 0}), kT},
        {"'ab' < 'b'", "ab", "b", kT},
        {"'a' < 1", "a", 1, {ErrorKind::Type, "'<' not supported"}},
        {"[1] < (1,)", list({1}), tuple({1}), {ErrorKind::Type, "'<' not supported"}},
        {"2**64 < 'a'", pow2(64), "a", {ErrorKind::Type, "unsupported operand for <"}},
        {"Fraction(1,2) < nan", frac(1, 2), kNaN, {ErrorKind::Unsupported, "nan"}},
    });
}

TEST(CompareLe, Table) {
    check_table(py_le, {
        {"2 <= 2", 2, 2, kT},
        {"3 <= 2", 3, 2, kF},
        {"2 <= 2.0", 2, 2.0, kT},
        {"1 <= nan", 1, kNaN, kF},
        {"2**64 <= 2.0**64", pow2(64), 18446744073709551616.0, kT},
        {"2**64 + 1 <= 2.0**64", pow2(64, 1), 18446744073709551616.0, kF},  // exact
        {"2**53 + 1 <= 2.0**53", pow2(53, 1), 9007199254740992.0, kT},    // as doubles
        {"Fraction(1,2) <= Fraction(1,2)", frac(1, 2), frac(1, 2), kT},
        {"[1] <= [1]", list({1}), list({1}), kT},
        {"'b' <= 'a'", "b", "a", kF},
        {"None <= None", PyValue(), PyValue(), {ErrorKind::Type, "'<' not supported"}},
    });
}

TEST(CompareSets, SubsetTests) {
    check_table(py_lt, {
        {"{1, 2} < {1, 2}", set({1, 2}), set({1, 2}), kF},
        {"{1} < {1, 2}", set({1}), set({1, 2}), kT},
        {"{1} < {2, 3}", set({1}), set({2, 3}), kF},
        {"{1} < [1]", set({1}), list({1}), {ErrorKind::Type, "unsupported operand for <"}},
        {"[1] < {1}", list({1}), set({1}), {ErrorKind::Type, "unsupported operand for <"}},
    });
    check_table(py_le, {
        {"{1, 2} <= {2, 1}", set({1, 2}), set({2, 1}), kT},
        {"set() <= {1}", set({}), set({1}), kT},
        {"{1, 2} <= {1}", set({1, 2}), set({1}), kF},
        {"{1} <= 1", set({1}), 1, {ErrorKind::Type, "unsupported operand for <="}},
        {"1 <= {1}", 1, set({1}), {ErrorKind::Type, "unsupported operand for <="}},
    });
}

// Exactly one of a < b, a == b, b < a holds for ordered numbers, and a <= b
// is a < b or a == b, across kinds that compare exactly with each other.
TEST(CompareLaws, Trichotomy) {
    const std::vector<PyValue> xs = {0,   true, -3,  INT64_MAX, INT64_MIN, pow2(63), pow2(63, 0, -1), pow2(200),
                                     0.5, -2.0, 1e300, frac(1, 2), frac(-7, 3), frac(1, 3)};
    for (const auto& a : xs)
        for (const auto& b : xs) {
            // Pairs of a 64-bit int with a float meet as doubles, where 2**63 - 1 == 2.0**63.
            bool lt = py_lt(a, b).value().bool_value();
            bool gt = py_lt(b, a).value().bool_value();
            bool le = py_le(a, b).value().bool_value();
            bool eq = py_eq(a, b);
            EXPECT_EQ(int(lt) + int(gt) + int(eq), 1) << py_repr(a) << " vs " << py_repr(b);
            EXPECT_EQ(le, lt || eq) << py_repr(a) << " <= " << py_repr(b);
        }
}

}  // namespace
}  // namespace wy
