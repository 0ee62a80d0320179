// Integer input validation: what becomes a whole number, and the exact texts
// of the refusals the user reads.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {
namespace {

// A default PyValue is None. As lo, hi or a count it means that there is no such bound; as the
// value under test it is one more input to refuse.
const PyValue None;

// repr of the value, or "Value: <message>" / "<Kind>" for an error.
std::string outcome(const PyValueResult& r) {
    if (r.ok()) return py_repr(r.value());
    // Value errors carry the text the user reads, so it is compared word for word. Other kinds
    // keep their kind in the printed form, as in the "not iterable" row.
    if (r.error().kind == ErrorKind::Value) return "Value: " + r.error().message;
    return py_error_debug_fmt(r.error());
}

// Goes through text because a number such as 10^20 does not fit in an int64_t literal. The digits
// must be valid, since the result is taken without a test.
PyValue big(const char* digits) { return py_int(PyValue(digits)).value(); }

struct IntCase {
    const char* what;
    PyValue value, lo, hi;
    const char* expected;
};

TEST(RequireInt, ConversionsAndBounds) {
    // The float 1e20 converts exactly because 10^20 is 2^20 * 5^20 and 5^20 is below 2^53, so the
    // double holds it without rounding. The rows with bounds show the order of the tests: -5 with
    // hi = 3 fails on its size 5, but once lo = -4 is given as well, the lower bound answers
    // first.
    const IntCase cases[] = {
        {"int", PyValue(5), None, None, "5"},
        {"True is no number", PyValue(true), None, None, "Value: n must be a whole number"},
        {"7.0", PyValue(7.0), None, None, "7"},
        {"7.5", PyValue(7.5), None, None, "Value: n must be a whole number"},
        {"inf", PyValue(INFINITY), None, None, "Value: n must be a whole number"},
        {"nan", PyValue(NAN), None, None, "Value: n must be a whole number"},
        {"1e20 exactly", PyValue(1e20), None, None, "100000000000000000000"},
        {"-0.0", PyValue(-0.0), None, None, "0"},
        {"text between spaces", PyValue(" 42 "), None, None, "42"},
        {"text with underscores", PyValue("1_000"), None, None, "1000"},
        {"text 42.0", PyValue("42.0"), None, None, "Value: n must be a whole number"},
        {"empty text", PyValue(""), None, None, "Value: n must be a whole number"},
        {"None", None, None, None, "Value: n must be a whole number"},
        {"list", make_list({PyValue(1)}), None, None, "Value: n must be a whole number"},
        {"big int", big("100000000000000000000"), None, None, "100000000000000000000"},
        // hi bounds the magnitude; lo is tested first.
        {"-5 above -hi", PyValue(-5), None, PyValue(3), "Value: n must be at most 3 in size"},
        {"-5 below lo", PyValue(-5), PyValue(-4), PyValue(3), "Value: n must be at least -4"},
        {"lo itself", PyValue(1), PyValue(1), INPUT_LIMIT(), "1"},
        {"0 below 1", PyValue(0), PyValue(1), INPUT_LIMIT(), "Value: n must be at least 1"},
        {"10**15", big("1000000000000000"), PyValue(1), INPUT_LIMIT(), "1000000000000000"},
        {"10**15 + 1", big("1000000000000001"), PyValue(1), INPUT_LIMIT(),
         "Value: n must be at most 1000000000000000 in size"},
        {"-10**15 without lo", big("-1000000000000000"), None, INPUT_LIMIT(), "-1000000000000000"},
        {"float beyond hi", PyValue(1e20), PyValue(1), INPUT_LIMIT(), "Value: n must be at most 1000000000000000 in size"},
    };
    for (const IntCase& c : cases) EXPECT_EQ(outcome(require_int(c.value, "n", c.lo, c.hi)), c.expected) << c.what;
}

TEST(RequireInt, ResultIsAnIntNeverABoolOrFloat) {
    // One value of each route to an integer: a whole float, text with a space, and a float whose
    // integer is beyond 64 bits.
    for (const PyValue& v : {PyValue(7.0), PyValue(" 7"), PyValue(1e20)}) {
        PyValue r = require_int(v, "n", None, None).value();
        EXPECT_TRUE(is_int_value(r)) << py_repr(v);
    }
}

// A null `expected` means that only success is asserted, which spares the table a printed list of
// 2000 entries.
struct ListCase {
    const char* what;
    PyValue value;
    PyValue min_count, max_count;
    const char* expected;
};

// The items are floats, so even the accepted long list has to be converted item by item.
std::vector<PyValue> ones(size_t n) { return std::vector<PyValue>(n, PyValue(1.0)); }

TEST(RequireIntList, ItemsAndCounts) {
    std::vector<PyValue> long_list = ones(2001);
    std::vector<PyValue> long_with_bad = ones(2001);
    // The bad item is the last one, beyond the 2000 allowed. A count taken first would report too
    // many entries, so the whole-number message shows that the items were read to the end before
    // the count was tested.
    long_with_bad[2000] = PyValue(2.5);
    const ListCase cases[] = {
        {"separators", PyValue("[3, 3; 2  2,2]"), PyValue(1), None, "[3, 3, 2, 2, 2]"},
        {"tabs and new lines", PyValue(" 1\t2\n3 "), PyValue(1), None, "[1, 2, 3]"},
        {"empty text", PyValue(""), PyValue(0), None, "[]"},
        {"empty text, one needed", PyValue(""), PyValue(1), None, "Value: d needs at least 1 entry"},
        {"3,,x", PyValue("3,,x"), PyValue(1), None, "Value: d must be a whole number"},
        {"floats", make_list({PyValue(3.0), PyValue(2.0)}), PyValue(1), None, "[3, 2]"},
        {"a float that is no whole number", make_list({PyValue(3.0), PyValue(2.5)}), PyValue(1), None,
         "Value: d must be a whole number"},
        {"tuple", make_tuple({PyValue(4), PyValue(5)}), PyValue(1), None, "[4, 5]"},
        {"below lo", make_list({PyValue(1), PyValue(-1)}), PyValue(1), None, "Value: d must be at least 0"},
        {"above hi", make_list({PyValue(10001)}), PyValue(1), None, "Value: d must be at most 10000 in size"},
        {"2000 allowed", py_list_from_vec(ones(2000)), PyValue(1), PyValue(2000), nullptr},
        {"2001 too many", py_list_from_vec(long_list), PyValue(1), PyValue(2000), "Value: d allows at most 2000 entries"},
        // The items are validated before the count.
        {"too many with a bad item", py_list_from_vec(long_with_bad), PyValue(1), PyValue(2000),
         "Value: d must be a whole number"},
        {"not iterable", PyValue(5), PyValue(1), None, "Type(\"object is not iterable\")"},
    };
    for (const ListCase& c : cases) {
        // The bounds 0 and 10000 apply to each item, while min_count and max_count apply to the
        // length of the list.
        auto r = require_int_list(c.value, "d", PyValue(0), PyValue(10000), c.min_count, c.max_count);
        if (c.expected)
            EXPECT_EQ(outcome(r), c.expected) << c.what;
        else
            EXPECT_TRUE(r.ok()) << c.what << ": " << outcome(r);
    }
}

TEST(RequireIntList, GivesANewList) {
    // Both items are already plain integers, so nothing needs converting; this is the case where
    // handing back the given list itself would go unnoticed without the write below.
    PyValue given = make_list({PyValue(1), PyValue(2)});
    PyValue got = require_int_list(given, "d", None, None, PyValue(1), None).value();
    // Writes through the result: if the two shared storage, `given` would print as [9, 2].
    ASSERT_TRUE(py_setitem(got, PyValue(0), PyValue(9)).ok());
    EXPECT_EQ(py_repr(given), "[1, 2]");
}

TEST(ModuleConstants, ValuesAndPerThreadSlots) {
    EXPECT_EQ(py_repr(INPUT_LIMIT()), "1000000000000000");
    EXPECT_EQ(py_repr(SMALL_PRIMES()), "(2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37)");
    EXPECT_EQ(py_repr(MR_BASES()), "(2, 325, 9375, 28178, 450775, 9780504, 1795265022)");
    // A symbol's position is its digit value, so A is 10 and Z is 35. The order therefore matters
    // as much as the contents.
    EXPECT_EQ(py_repr(DIGITS()), "'0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'");
    std::string other_thread;
    // The constants are turned into text inside the thread, so only a string passes between
    // threads, and join makes that string ready to read before the comparison.
    std::thread([&] { other_thread = py_repr(SMALL_PRIMES()) + py_repr(INPUT_LIMIT()); }).join();
    EXPECT_EQ(other_thread, py_repr(SMALL_PRIMES()) + "1000000000000000");
}

TEST(ModuleConstants, IsIntValue) {
    EXPECT_TRUE(is_int_value(PyValue(5)));
    EXPECT_TRUE(is_int_value(big("100000000000000000000")));
    // In Python a bool counts as an int, but here it does not, just as a whole float or a text of
    // digits does not.
    for (const PyValue& v : {PyValue(true), PyValue(5.0), PyValue("5"), None})
        EXPECT_FALSE(is_int_value(v)) << py_repr(v);
}

}  // namespace
}  // namespace wy::dm
