// "|", "&", "~", "<<" and ">>": two's-complement semantics at every size, the
// shift limits, and the laws that tie the operators to arithmetic.
#include "arith_test_support.hpp"

namespace wy {
namespace {

using namespace testing_arith;

// The exact message matters here: the work limit also reports Unsupported, so the kind alone would
// not tell the two refusals apart.
const Want kBeyond64{ErrorKind::Unsupported, "an integer beyond 64 bits"};

TEST(BitwiseOrAnd, Table) {
    // In two's complement -2**64 is all ones from bit 64 upward, so or-ing in 2**64 changes
    // nothing. INT64_MIN supplies the sign bit and INT64_MAX the 63 bits below it, which together
    // are all ones, or -1.
    check_table(py_or, {
        {"True | False", true, false, true},  // a bool
        {"True | 2", true, 2, 3},             // an int
        {"2**64 | 1", pow2(64), 1, pow2(64, 1)},
        {"-2**64 | 2**64", pow2(64, 0, -1), pow2(64), pow2(64, 0, -1)},
        {"-2**63 | 2**63 - 1", INT64_MIN, INT64_MAX, -1},
        {"1.0 | 1", 1.0, 1, {ErrorKind::Type, "unsupported operand for |"}},
        {"'a' | 1", "a", 1, {ErrorKind::Type, "unsupported operand for |"}},
    });
    // -2**70 has ones from bit 70 up and -2**69 from bit 69 up; they share only bit 70 and above,
    // which gives -2**70 again.
    check_table(py_and, {
        {"True & True", true, true, true},
        {"True & 3", true, 3, 1},
        {"-1 & 2**70", -1, pow2(70), pow2(70)},
        {"2**70 + 5 & 7", pow2(70, 5), 7, 5},  // normalised to an int
        {"-2**70 & -2**69", pow2(70, 0, -1), pow2(69, 0, -1), pow2(70, 0, -1)},
        {"1 & 1.0", 1, 1.0, {ErrorKind::Type, "unsupported operand for &"}},
    });
}

// "|" and "&" on lists, sets and dicts are the set operations, tried first.
TEST(BitwiseOrAnd, SetForms) {
    PyValue ab = py_dict_from_vec({{"a", 1}});
    // Key "a" is in both dicts with different values, so the union shows that the right operand's
    // value wins.
    PyValue ab2 = py_dict_from_vec({{"a", 2}, {"b", 3}});
    // 1 and True are equal as set items. The rows compare by repr, so {1} | {True} also checks
    // that the left operand's item is the one kept.
    check_table(py_or, {
        {"[1, 2] | [2, 3]", list({1, 2}), list({2, 3}), set({1, 2, 3})},  // always a set
        {"{1} | {True}", set({1}), set({true}), set({1})},
        {"{'a': 1} | {'a': 2, 'b': 3}", ab, ab2, py_dict_from_vec({{"a", 2}, {"b", 3}})},
        {"{1} | 1", set({1}), 1, {ErrorKind::Type, "unsupported operand for |"}},
    });
    // Dicts merge under "|" but are refused by "&", and tuples are not taken as sets at all.
    check_table(py_and, {
        {"{1, 2} & [2]", set({1, 2}), list({2}), set({2})},
        {"dict & dict", ab, ab2, {ErrorKind::Type, "unsupported operand for &"}},
        {"(1,) & (1,)", tuple({1}), tuple({1}), {ErrorKind::Type, "unsupported operand for &"}},
    });
}

TEST(BitwiseInvert, Table) {
    // ~x is -x - 1. For INT64_MIN the negation, 2**63, does not fit in 64 bits although the
    // result, INT64_MAX, does.
    const std::vector<std::pair<PyValue, Want>> cases = {
        {5, -6},
        {true, -2},
        {false, -1},
        {INT64_MAX, INT64_MIN},
        {INT64_MIN, INT64_MAX},
        {pow2(64), pow2(64, -1, -1)},
        {pow2(63, 0, -1), INT64_MAX},
        {pow2(63), pow2(63, -1, -1)},
        {1.5, {ErrorKind::Type, "unsupported operand for unary ~"}},
        {frac(1, 2), {ErrorKind::Type, "unsupported operand for unary ~"}},
    };
    for (const auto& [x, want] : cases) EXPECT_TRUE(meets(py_invert(x), want)) << py_repr(x);
}

TEST(BitwiseShift, Table) {
    // The limit is on the bits of the result: 3 has two bits, so 3 << 4194303 needs 4194305 and is
    // refused, while 1 << 4194303 just fits. Zero stays zero under a count of any size, and a
    // negative count is a Value error even when it is huge.
    check_table(py_lshift, {
        {"1 << 3", 1, 3, 8},
        {"True << True", true, true, 2},
        {"-1 << 63", -1, 63, INT64_MIN},
        {"1 << 63", 1, 63, pow2(63)},
        {"1 << 64", 1, 64, pow2(64)},
        {"-3 << 62", -3, 62, big("-13835058055282163712")},
        {"2**64 << 1", pow2(64), 1, pow2(65)},
        {"0 << 2**100", 0, pow2(100), 0},
        {"1 << 4194303", 1, 4194303, pow2(4194303)},  // 4194304 bits: the largest allowed
        {"1 << 4194304", 1, 4194304, kBeyond64},
        {"-1 << 4194304", -1, 4194304, kBeyond64},
        {"3 << 4194303", 3, 4194303, kBeyond64},
        {"1 << 2**100", 1, pow2(100), kBeyond64},
        {"1 << -1", 1, -1, {ErrorKind::Value, "negative shift count"}},
        {"1 << -2**100", 1, pow2(100, 0, -1), {ErrorKind::Value, "negative shift count"}},
        {"1 << 2.0", 1, 2.0, {ErrorKind::Type, "unsupported operand for <<"}},
        {"1.5 << -1", 1.5, -1, {ErrorKind::Type, "unsupported operand for <<"}},  // the operand is read first
    });
    // A count past the operand's width leaves 0, or -1 for a negative operand. Dropped bits still
    // count towards the floor: -2**100 >> 100 is exactly -1, but one less gives -2.
    check_table(py_rshift, {
        {"-1 >> 100", -1, 100, -1},
        {"7 >> 100", 7, 100, 0},
        {"-5 >> 1", -5, 1, -3},  // floor
        {"5 >> 2**70", 5, pow2(70), 0},
        {"-5 >> 2**70", -5, pow2(70), -1},
        {"7 >> True", 7, true, 3},
        {"-2**63 >> 63", INT64_MIN, 63, -1},
        {"2**64 >> 1", pow2(64), 1, pow2(63)},
        {"2**64 >> 2", pow2(64), 2, int64_t{1} << 62},
        {"-2**100 - 1 >> 100", pow2(100, -1, -1), 100, -2},
        {"-2**100 >> 100", pow2(100, 0, -1), 100, -1},
        {"2**100 >> 101", pow2(100), 101, 0},
        {"1 >> -1", 1, -1, {ErrorKind::Value, "negative shift count"}},
        {"1.0 >> 1", 1.0, 1, {ErrorKind::Type, "unsupported operand for >>"}},
    });
}

// (a | b) + (a & b) == a + b, ~a == -a - 1, a >> k == a // 2**k and
// (a << k) >> k == a, over integers of every size and sign.
TEST(BitwiseLaws, AgreeWithArithmetic) {
    const std::vector<PyValue> xs = {0,         1,         -1,        true,        5,         -6,
                                     INT64_MAX, INT64_MIN, pow2(63),  pow2(64, 7), pow2(90, 3, -1),
                                     pow2(64, 0, -1)};
    // The counts straddle the 64-bit edge, and 130 exceeds the width of every operand above.
    const int64_t counts[] = {0, 1, 5, 63, 64, 65, 130};
    for (const auto& a : xs) {
        for (const auto& b : xs) {
            // Bits set in both operands are counted once by "|" and once by "&", just as the sum
            // counts them twice. With 5 and -6 the parts are -1 and 0, and 5 + -6 is -1.
            PyValue lhs = py_add(py_or(a, b).value(), py_and(a, b).value()).value();
            EXPECT_TRUE(same(lhs, py_add(a, b).value())) << py_repr(a) << ", " << py_repr(b);
        }
        EXPECT_TRUE(same(py_invert(a), py_sub(py_neg(a).value(), 1).value())) << py_repr(a);
        for (int64_t k : counts) {
            PyValue p = py_lshift(1, k).value();
            // Floor division is needed for negatives: -6 >> 5 is -1, where truncation would give
            // 0.
            EXPECT_TRUE(same(py_rshift(a, k), py_floordiv(a, p).value())) << py_repr(a) << " >> " << k;
            EXPECT_TRUE(same(py_lshift(a, k), py_mul(a, p).value())) << py_repr(a) << " << " << k;
            // Compared with py_eq, not same(), because True comes back from the two shifts as the
            // int 1, which is equal but of another kind.
            EXPECT_TRUE(py_eq(py_rshift(py_lshift(a, k).value(), k).value(), a)) << py_repr(a) << " << >> " << k;
        }
    }
}

}  // namespace
}  // namespace wy
