// Equality, identity and ordering. Expected results are CPython's for the
// kinds Python has, with this runtime's decisions marked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core_values.hpp"
#include "py/callable.hpp"
#include "py/equality.hpp"

namespace wy {
namespace {

using namespace wy::test;

// Tables of value pairs go through py_eq, py_is and py_compare, each row carrying its expected
// answer and a text that names it on failure. Equality is asked in both directions and again
// through py_eq_checked, which can report an error where py_eq can only say unequal. The later
// tests leave the tables for containers that hold themselves, where a comparison has to end in an
// error, and for deep finite nesting, where it still has to answer. The self-holding containers
// are reference cycles and must be emptied before their test ends.
PyValue big(const mpz_class& z) { return py_int_from_bigint(z); }
// Builds a new function value on each call, so a test that compares a function with itself has to
// keep one result and use it twice. The body is not run by these tests.
PyValue a_function() {
    return make_function([](std::span<const PyValue>) -> PyValueResult { return PyValue(); });
}

// One row of the equality table; equal is the expected answer for a == b and for b == a.
struct EqCase {
    const char* what;
    PyValue a, b;
    bool equal;
};

TEST(PyEq, Table) {
    PyValue f = a_function();
    // Used on both sides of one row, so that the two operands share a single container.
    PyValue shared_list = list({PyValue(1)});
    const EqCase kCases[] = {
        {"1 == 1.0", PyValue(1), PyValue(1.0), true},
        {"True == 1", PyValue(true), PyValue(1), true},
        {"2**53+1 == 2.0**53 (an int meets a float as doubles)", PyValue((int64_t{1} << 53) + 1),
         PyValue(9007199254740992.0), true},
        {"2**64 == 2.0**64", big(pow2(64)), PyValue(18446744073709551616.0), true},
        {"2**64+1 == 2.0**64 (a bigint meets a float exactly)", big(pow2(64) + 1), PyValue(18446744073709551616.0),
         false},
        {"2**64 == Fraction(2**64)", big(pow2(64)), py_fraction_from_ratio(mpq_class(pow2(64))), true},
        {"Fraction(1,2) == 0.5", frac(1, 2), PyValue(0.5), true},
        {"Fraction(1,3) == 1/3", frac(1, 3), PyValue(1.0 / 3.0), false},
        {"Fraction(1,2) == 'x'", frac(1, 2), PyValue("x"), false},
        {"Fraction(1,2) == complex(0.5, 0)", frac(1, 2), PyValue::make_complex(0.5, 0), true},
        {"nan == nan", PyValue(kNaN), PyValue(kNaN), false},
        {"Fraction(1,2) == nan", frac(1, 2), PyValue(kNaN), false},
        {"complex(1, 0) == 1", PyValue::make_complex(1, 0), PyValue(1), true},
        {"complex(1, 1) == 1", PyValue::make_complex(1, 1), PyValue(1), false},
        {"complex(1, 0) == 'x'", PyValue::make_complex(1, 0), PyValue("x"), false},
        {"'a' == ['a']", PyValue("a"), list({PyValue("a")}), false},
        {"'a' == 'a'", PyValue("a"), PyValue(std::string("a")), true},
        {"'a' == 'ab'", PyValue("a"), PyValue("ab"), false},
        {"[1, 2] == (1, 2)", list({PyValue(1), PyValue(2)}), tuple({PyValue(1), PyValue(2)}), false},
        {"[1, [2.0]] == [1, [2]]", list({PyValue(1), list({PyValue(2.0)})}), list({PyValue(1), list({PyValue(2)})}),
         true},
        {"[1] == [1, 2]", list({PyValue(1)}), list({PyValue(1), PyValue(2)}), false},
        {"{1: 2, 3: 4} == {3: 4, 1: 2}", py_dict_from_vec({{PyValue(1), PyValue(2)}, {PyValue(3), PyValue(4)}}),
         py_dict_from_vec({{PyValue(3), PyValue(4)}, {PyValue(1), PyValue(2)}}), true},
        {"{1: 2} == {1: 3}", py_dict_from_vec({{PyValue(1), PyValue(2)}}), py_dict_from_vec({{PyValue(1), PyValue(3)}}),
         false},
        {"{1, 2} == {2, 1}", py_set_from_vec({PyValue(1), PyValue(2)}), py_set_from_vec({PyValue(2), PyValue(1)}), true},
        {"{1, 2} == {1, 3}", py_set_from_vec({PyValue(1), PyValue(2)}), py_set_from_vec({PyValue(1), PyValue(3)}),
         false},
        {"None == None", PyValue(), PyValue(), true},
        {"None == 0", PyValue(), PyValue(0), false},
        {"0 == None", PyValue(0), PyValue(), false},
        {"a function with itself (never equal)", f, f, false},
        {"a list with itself", shared_list, shared_list, true},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(py_eq(c.a, c.b), c.equal) << c.what;
        EXPECT_EQ(py_eq(c.b, c.a), c.equal) << c.what << " (swapped)";
        // py_eq turns a comparison that cannot be finished into false. The checked form tells the
        // two apart, so this makes sure that a false in the table is a real answer.
        PyResult<bool> checked = py_eq_checked(c.a, c.b);
        ASSERT_TRUE(checked.ok()) << c.what;
        EXPECT_EQ(checked.value(), c.equal) << c.what;
    }
}

// Ints from -5 to 256 count as identical when equal, the range CPython caches. Strings and lists
// are identical only when they share storage. Floats, functions and bigints are not identical even
// to themselves, where CPython would say True for one object.
TEST(PyIs, OnlyNoneBoolsSmallIntsAndSharedContainers) {
    // Copies of s share its string, while PyValue("x") written twice makes two strings; the table
    // has a row for each.
    PyValue s = PyValue("x");
    PyValue l = list({});
    PyValue f = a_function();
    // 2**70 does not fit in 64 bits, so this is a bigint and not a small integer.
    PyValue b = big(pow2(70));
    PyValue x = PyValue(1.0);
    struct Case {
        const char* what;
        PyValue a, b;
        bool is;
    };
    const Case kCases[] = {
        {"256 is 256", PyValue(256), PyValue(256), true},
        {"257 is 257", PyValue(257), PyValue(257), false},
        {"-5 is -5", PyValue(-5), PyValue(-5), true},
        {"-6 is -6", PyValue(-6), PyValue(-6), false},
        {"1.0 is 1.0, one value", x, x, false},
        {"None is None", PyValue(), PyValue(), true},
        {"True is True", PyValue(true), PyValue(true), true},
        {"True is 1", PyValue(true), PyValue(1), false},
        {"a str with its copy", s, s, true},
        {"two equal strs", PyValue("x"), PyValue("x"), false},
        {"a list with its copy", l, l, true},
        {"a function with itself", f, f, false},
        {"a bigint with itself", b, b, false},
    };
    for (const auto& c : kCases) EXPECT_EQ(py_is(c.a, c.b), c.is) << c.what;
}

struct OrderCase {
    const char* what;
    PyValue a, b;
    Ordering order;
};

TEST(PyCompare, Orders) {
    // Sequences are decided by the first unequal pair, then by length: (1, 3) and (1, 2.5) tie on
    // 1, and 3 > 2.5 settles it. Strings go by bytes, and é starts with 0xC3, above the 0x7A of z.
    // The double nearest to 1/3 lies slightly below it, so the exact Fraction is Greater.
    const OrderCase kCases[] = {
        {"'b' vs 'ab'", PyValue("b"), PyValue("ab"), Ordering::Greater},
        {"'a' vs 'ab' (prefix)", PyValue("a"), PyValue("ab"), Ordering::Less},
        {"'é' vs 'z' (UTF-8 bytes)", PyValue("é"), PyValue("z"), Ordering::Greater},
        {"[1, 2] vs [1, 2, 0]", list({PyValue(1), PyValue(2)}), list({PyValue(1), PyValue(2), PyValue(0)}),
         Ordering::Less},
        {"(1, 3) vs (1, 2.5)", tuple({PyValue(1), PyValue(3)}), tuple({PyValue(1), PyValue(2.5)}),
         Ordering::Greater},
        {"[1, 'a'] vs [1.0, 'a']", list({PyValue(1), PyValue("a")}), list({PyValue(1.0), PyValue("a")}),
         Ordering::Equal},
        {"True vs 2", PyValue(true), PyValue(2), Ordering::Less},
        {"Fraction(1,2) vs inf", frac(1, 2), PyValue(kInf), Ordering::Less},
        {"-inf vs 2**100", PyValue(-kInf), big(pow2(100)), Ordering::Less},
        {"2**64+1 vs 2.0**64", big(pow2(64) + 1), PyValue(18446744073709551616.0), Ordering::Greater},
        {"Fraction(1,3) vs 1/3", frac(1, 3), PyValue(1.0 / 3.0), Ordering::Greater},
        {"1 vs 1.5", PyValue(1), PyValue(1.5), Ordering::Less},
    };
    for (const auto& c : kCases) {
        PyResult<Ordering> r = py_compare(c.a, c.b);
        // Ends the test before value() is called on a failed result, and prints the error that
        // came back.
        ASSERT_TRUE(r.ok()) << c.what << ": " << py_error_debug_fmt(r.error());
        EXPECT_EQ(r.value(), c.order) << c.what;
    }
}

TEST(PyCompare, Failures) {
    struct Case {
        const char* what;
        PyValue a, b;
        ErrorKind kind;
        const char* message;
    };
    // No row may be answered by a shortcut for equal operands: None vs None and {} vs {} are
    // errors although both sides are equal. In (1, 'a') vs (1, 2) the first items tie, and the
    // error from 'a' against 2 becomes that of the whole tuple. NaN gives the kind Unsupported and
    // not Type, since the operands are numbers without an order.
    const Case kCases[] = {
        {"(1, 'a') vs (1, 2)", tuple({PyValue(1), PyValue("a")}), tuple({PyValue(1), PyValue(2)}), ErrorKind::Type,
         "'<' not supported"},
        {"None vs None", PyValue(), PyValue(), ErrorKind::Type, "'<' not supported"},
        {"[1] vs (1,)", list({PyValue(1)}), tuple({PyValue(1)}), ErrorKind::Type, "'<' not supported"},
        {"'1' vs 1", PyValue("1"), PyValue(1), ErrorKind::Type, "'<' not supported"},
        {"complex vs complex", PyValue::make_complex(1, 0), PyValue::make_complex(2, 0), ErrorKind::Type,
         "'<' not supported"},
        {"{} vs {}", py_dict_from_vec({}), py_dict_from_vec({}), ErrorKind::Type, "'<' not supported"},
        {"1 vs nan", PyValue(1), PyValue(kNaN), ErrorKind::Unsupported, "nan"},
        {"Fraction(1,2) vs nan", frac(1, 2), PyValue(kNaN), ErrorKind::Unsupported, "nan"},
        {"Fraction(1,2) vs 'x'", frac(1, 2), PyValue("x"), ErrorKind::Type, "unsupported operand for <"},
        {"2**64 vs None", big(pow2(64)), PyValue(), ErrorKind::Type, "unsupported operand for <"},
    };
    for (const auto& c : kCases) {
        PyResult<Ordering> r = py_compare(c.a, c.b);
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error().kind, c.kind) << c.what;
        // The whole message is compared, so a change of wording in the runtime has to be made here
        // too.
        EXPECT_EQ(r.error().message, c.message) << c.what;
    }
}

TEST(PyExactCompare, InfinitiesNaNAndNonNumbers) {
    // 2**2000 is far above the largest double, about 2**1024, so turning it into a double first
    // would lose the difference from infinity.
    EXPECT_EQ(py_exact_compare(big(pow2(2000)), PyValue(kInf)).value(), Ordering::Less);
    EXPECT_EQ(py_exact_compare(PyValue(-kInf), frac(-1, 2)).value(), Ordering::Less);
    // There are two layers of result: NaN is a success holding no ordering, while an operand that
    // is not a real number is an error. py_compare reports the NaN case as an error instead.
    EXPECT_EQ(py_exact_compare(frac(1, 2), PyValue(kNaN)).value(), std::nullopt);
    EXPECT_EQ(py_exact_compare(PyValue(0.5), frac(1, 2)).value(), Ordering::Equal);
    // Fails even though the imaginary part is zero and py_eq calls the same two values equal.
    EXPECT_FALSE(py_exact_compare(frac(1, 2), PyValue::make_complex(0.5, 0)).ok());
}

// A list that holds itself: [[...]] in Python.
PyValue self_list() {
    PyValue a = list({PyValue(1)});
    // The pushed value shares the container of a, so item 1 leads back to the list itself. Item 0
    // is equal in two such lists, so comparing them moves on to item 1 and descends again without
    // end.
    a.list_items().push_back(a);
    return a;
}

// Breaks the cycle so the test leaks nothing.
void unlink(PyValue& a) { a.list_items().clear(); }

TEST(PyEq, ContainersHoldingThemselvesEndAsErrorsNotCrashes) {
    // Two separate cycles, so the comparison cannot be settled by both sides being the same
    // container.
    PyValue a = self_list();
    PyValue b = self_list();
    EXPECT_FALSE(py_eq(a, b));  // no answer exists: py_eq says unequal
    PyResult<bool> checked = py_eq_checked(a, b);
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error().kind, ErrorKind::Other);
    EXPECT_EQ(checked.error().message, "maximum recursion depth exceeded in comparison");
    // Ordering has to stop in the same way as equality, with the same message.
    PyResult<Ordering> order = py_compare(a, b);
    ASSERT_FALSE(order.ok());
    EXPECT_EQ(order.error().message, "maximum recursion depth exceeded in comparison");
    // A cycle found inside a dict value.
    PyValue d = py_dict_from_vec({});
    // The key "k" is equal in d and e, so the comparison goes into the values, which are d and e
    // again.
    d.dict_obj().append(PyValue("k"), d);
    PyValue e = py_dict_from_vec({});
    e.dict_obj().append(PyValue("k"), e);
    EXPECT_FALSE(py_eq_checked(d, e).ok());

    // Later comparisons are unaffected.
    EXPECT_TRUE(py_eq(list({PyValue(1)}), list({PyValue(1)})));
    // Repeated after the failures above: a depth count left raised by them would make even this
    // shallow comparison fail.
    EXPECT_TRUE(py_eq_checked(list({PyValue(1)}), list({PyValue(1)})).value());
    EXPECT_EQ(py_compare(list({PyValue(1)}), list({PyValue(2)})).value(), Ordering::Less);
    // Each list owns a reference to itself, so its count would not reach zero by going out of
    // scope. The dicts are emptied for the same reason.
    unlink(a);
    unlink(b);
    (void)d.dict_obj().replace({});
    (void)e.dict_obj().replace({});
}

// The depth limit that stops the self-holding lists must leave room for 500 levels.
TEST(PyEq, DeepButFiniteNestingCompares) {
    PyValue a = PyValue(0), b = PyValue(0);
    for (int i = 0; i < 500; ++i) {
        // Each pass wraps the previous value in one more list. The two chains are built apart, so
        // the comparison has to walk down to the zeros.
        a = list({a});
        b = list({b});
    }
    EXPECT_TRUE(py_eq_checked(a, b).value());
    EXPECT_EQ(py_compare(a, b).value(), Ordering::Equal);
}

}  // namespace
}  // namespace wy
