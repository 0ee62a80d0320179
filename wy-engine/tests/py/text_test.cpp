// str() and repr() of values, string quoting and the bounded integer text.
// Expected texts are CPython's where Python has the kind.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core_values.hpp"
#include "py/callable.hpp"
#include "py/kinds/regex.hpp"
#include "py/text.hpp"

namespace wy {
namespace {

using namespace wy::test;

// Checks the text of values in two forms, py_repr and py_str, together with string quoting and the
// limit on integer digits. The tables cover single values and small containers; the later tests
// build containers that hold themselves or nest thousands deep, where plain recursion would not
// end or would run out of stack. Those tests also take their structures apart by hand before
// leaving, so no value is left holding itself.
struct ReprCase {
    PyValue v;
    const char* repr;
};

// A complex number drops its real part and the parentheses only when that part is positive zero;
// negative zero is kept, as in (-0+1j). A fraction keeps its denominator even when it is 1, and a
// tuple of one keeps its comma.
TEST(PyRepr, ByKind) {
    const ReprCase kCases[] = {
        {PyValue(), "None"},
        {PyValue(true), "True"},
        {PyValue(-12), "-12"},
        {PyValue(INT64_MIN), "-9223372036854775808"},
        {py_int_from_bigint(mpz_class("-123456789012345678901234567890")), "-123456789012345678901234567890"},
        {PyValue(1e16), "1e+16"},
        {PyValue(0.1), "0.1"},
        {PyValue::make_complex(0, 1), "1j"},
        {PyValue::make_complex(-0.0, 1), "(-0+1j)"},
        {PyValue::make_complex(1, -2), "(1-2j)"},
        {PyValue::make_complex(0, kNaN), "nanj"},
        {PyValue::make_complex(kNaN, 1), "(nan+1j)"},
        {PyValue::make_complex(1.5, kInf), "(1.5+infj)"},
        {PyValue::make_complex(-0.0, -0.0), "(-0-0j)"},
        {PyValue::make_complex(1e16, 1e-5), "(1e+16+1e-05j)"},
        {frac(-1, 2), "Fraction(-1, 2)"},
        {py_fraction_from_ratio(mpq_class(2)), "Fraction(2, 1)"},
        {tuple({PyValue(5)}), "(5,)"},
        {tuple({}), "()"},
        {tuple({PyValue(1), PyValue("a")}), "(1, 'a')"},
        {py_set_from_vec({}), "set()"},
        {py_set_from_vec({PyValue(2), PyValue(1)}), "{2, 1}"},  // insertion order
        {py_dict_from_vec({{PyValue("a"), list({PyValue(1)})}}), "{'a': [1]}"},
        {py_dict_from_vec({}), "{}"},
        {list({}), "[]"},
        {list({PyValue(), PyValue(2.5), list({PyValue(false)})}), "[None, 2.5, [False]]"},
        {make_function([](std::span<const PyValue>) -> PyValueResult { return PyValue(); }), "<function>"},
    };
    for (const auto& c : kCases) EXPECT_EQ(py_repr(c.v), c.repr);
    std::vector<PyValue> items{PyValue("x"), PyValue(1)};
    // The items come back as separate texts, without brackets or commas.
    EXPECT_EQ(py_repr_items(items), (std::vector<std::string>{"'x'", "1"}));
}

TEST(PyRepr, PatternAndMatch) {
    auto* p = new PatternObj;
    p->source = "a'+";
    PyValue pattern(Kind::Pattern, p);
    EXPECT_EQ(py_repr(pattern), "re.compile(\"a'+\")");

    // "héllo" searched; the match "llo" is bytes 3..6, characters 2..5.
    auto* m = new MatchObj;
    m->subject = PyValue("h\xC3\xA9llo");
    // Spans are stored in bytes, and the first is the whole match. The repr converts them, so the
    // two-byte é lowers both ends by one.
    m->spans = {{3, 6}};
    PyValue match(Kind::Match, m);
    EXPECT_EQ(py_repr(match), "<re.Match object; span=(2, 5), match='llo'>");
}

TEST(PyStr, TextsAndFractionsDifferFromRepr) {
    EXPECT_EQ(py_str(PyValue("it's")), "it's");
    EXPECT_EQ(py_str(py_fraction_from_ratio(mpq_class(2))), "2");  // Fraction(6, 3)
    EXPECT_EQ(py_str(frac(-1, 2)), "-1/2");
    EXPECT_EQ(py_str(list({PyValue("a")})), "['a']");  // elements show their repr
    EXPECT_EQ(py_str(PyValue(2.0)), "2.0");
    // A Fraction's digits are not bounded.
    std::string digits = py_str(py_fraction_from_ratio(mpq_class(pow10(5000) + 1, 3)));
    EXPECT_EQ(digits.size(), 5001u + 2u);
}

TEST(PyStrRepr, QuotesAndEscapes) {
    struct Case {
        // A std::string, not a C string, because one row holds a zero byte and needs its length
        // given.
        std::string text;
        const char* repr;
    };
    const Case kCases[] = {
        {"it's", "\"it's\""},              // an apostrophe alone switches the quote
        {"it's \"x\"", "'it\\'s \"x\"'"},  // both: apostrophe quote, escaped
        {"\"", "'\"'"},
        {"a\tb", "'a\\tb'"},
        {"\n\r", "'\\n\\r'"},
        {"\x7f", "'\\x7f'"},
        {std::string("\0\x1f", 2), "'\\x00\\x1f'"},
        {"back\\slash", "'back\\\\slash'"},
        {"caf\xC3\xA9", "'caf\xC3\xA9'"},  // non-ASCII as it is
        {"", "''"},
    };
    for (const auto& c : kCases) EXPECT_EQ(py_str_repr(c.text), c.repr) << c.repr;
}

TEST(PyIntDecimalText, AtMost4300Digits) {
    mpz_class ten4300 = pow10(4300);  // 4301 digits, 14285 bits
    ASSERT_EQ(mpz_sizeinbase(ten4300.get_mpz_t(), 2), 14285u);
    EXPECT_EQ(py_repr(py_int_from_bigint(ten4300)), "<int of 14285 bits>");
    // The sign is left out of the placeholder, so both signs read the same.
    EXPECT_EQ(py_repr(py_int_from_bigint(-ten4300)), "<int of 14285 bits>");
    EXPECT_EQ(py_int_decimal_text(ten4300), std::nullopt);

    // The largest number still written out has as many bits as the smallest one refused, so the
    // bit length alone cannot settle the limit.
    std::string nines(4300, '9');  // 10**4300 - 1: 4300 digits, also 14285 bits
    EXPECT_EQ(py_repr(py_int_from_bigint(ten4300 - 1)), nines);
    EXPECT_EQ(py_repr(py_int_from_bigint(1 - ten4300)), "-" + nines);

    mpz_class huge;
    // A one followed by 4194303 zero bits, hence 4194304 bits in the placeholder.
    mpz_ui_pow_ui(huge.get_mpz_t(), 2, 4194303);
    EXPECT_EQ(py_repr(py_int_from_bigint(huge)), "<int of 4194304 bits>");
    EXPECT_EQ(py_int_digits_refusal(),
              "Exceeds the limit (4300 digits) for integer string conversion; use sys.set_int_max_str_digits() to "
              "increase the limit");
}

TEST(PyRepr, ContainersHoldingThemselves) {
    PyValue a = list({});
    a.list_items().push_back(a);
    // The list is opened once, and meeting it again inside itself prints the short form.
    EXPECT_EQ(py_repr(a), "[[...]]");

    PyValue d = py_dict_from_vec({});
    d.dict_obj().append(PyValue("k"), d);
    EXPECT_EQ(py_repr(d), "{'k': {...}}");
    EXPECT_EQ(py_str(d), "{'k': {...}}");

    PyValue inner = list({});
    PyValue t = tuple({inner});
    inner.list_items().push_back(t);
    // The short form takes the brackets of the container met again, here the tuple reached through
    // the list.
    EXPECT_EQ(py_repr(t), "([(...)],)");

    // One container twice side by side is not a cycle.
    PyValue x = list({PyValue(1)});
    // A container must stop counting as open once it is printed, or the second x would show as
    // [...].
    EXPECT_EQ(py_repr(list({x, x})), "[[1], [1]]");

    // Emptying the containers breaks the cycles, which would otherwise keep them alive after the
    // test.
    a.list_items().clear();
    (void)d.dict_obj().replace({});
    inner.list_items().clear();
}

TEST(PyRepr, DeepNestingIsCutNotACrash) {
    PyValue v = PyValue(0);
    // Each turn wraps the previous value in a new list, 5000 levels around a single 0.
    for (int i = 0; i < 5000; ++i) v = list({v});
    std::string r = py_repr(v);
    EXPECT_EQ(r.substr(0, 3), "[[[");
    // Only the start and the presence of the mark are checked, so the depth of the cut is not
    // pinned.
    EXPECT_NE(r.find("[...]"), std::string::npos);
    // Release iteratively: a recursive release this deep is what the cut avoids elsewhere.
    while (v.is(Kind::List) && !v.list_items().empty()) {
        // The inner list is held by next before v lets go of the outer one, so each round releases
        // a single level.
        PyValue next = v.list_items()[0];
        v = next;
    }
}

}  // namespace
}  // namespace wy
