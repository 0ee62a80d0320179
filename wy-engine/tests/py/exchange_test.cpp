// Runtime values as answer JSON, and coerced inputs as runtime values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core_values.hpp"
#include "py/callable.hpp"
#include "py/exchange.hpp"
#include "py/text.hpp"

namespace wy {
namespace {

using namespace wy::test;

// Values leave the runtime through py_to_json and json_write, joined here so that tests can
// compare plain text, and enter it through py_from_input, checked by the repr of what it builds.
// On the way out, what JSON cannot hold becomes null and not an error: functions, NaN and
// infinities, overlong integers, a container met again inside itself, and nesting beyond a limit.
// On the way in, the tests fix which runtime kind each input case turns into.
std::string json_of(const PyValue& v) { return json_write(py_to_json(v)); }

TEST(PyToJson, ByKind) {
    struct Case {
        PyValue v;
        const char* json;
    };
    // Floats keep a mark of their kind, 2.0 against 2, and minus zero loses its sign. Small
    // numbers change to exponents between 1e-5, written 0.00001, and 1e-6. Sets are written in
    // storage order, so {3, 1} gives [3,1]. Keys that are not strings use their Python text, as
    // with the tuple key in the last row.
    const Case kCases[] = {
        {PyValue(), "null"},
        {make_function([](std::span<const PyValue>) -> PyValueResult { return PyValue(); }), "null"},
        {PyValue(true), "true"},
        {PyValue(2), "2"},
        {PyValue(INT64_MIN), "-9223372036854775808"},
        {PyValue(2.0), "2.0"},
        {PyValue(-0.0), "0.0"},
        {PyValue(1e-5), "0.00001"},
        {PyValue(1e-6), "1e-6"},
        {PyValue(1.5e-7), "1.5e-7"},
        {PyValue(1e16), "1e+16"},
        {PyValue(-123.25), "-123.25"},
        {PyValue(kNaN), "null"},
        {PyValue(-kInf), "null"},
        {PyValue::make_complex(1, 2), R"({"re":1.0,"im":2.0})"},
        {PyValue::make_complex(-0.0, kNaN), R"({"re":0.0,"im":null})"},
        {frac(1, 3), "0.3333333333333333"},
        {py_fraction_from_ratio(mpq_class(pow10(400))), "null"},  // its nearest double is infinite
        {py_int_from_bigint(mpz_class("-1234567890123456789012345678")), "-1234567890123456789012345678"},
        {PyValue("a\"b\n"), R"("a\"b\n")"},
        {list({PyValue(1), PyValue("x"), list({})}), R"([1,"x",[]])"},
        {tuple({PyValue(0.5)}), "[0.5]"},
        {py_set_from_vec({PyValue(3), PyValue(1)}), "[3,1]"},
        {py_dict_from_vec({{PyValue("b"), PyValue(1)}, {PyValue(2), tuple({})}}), R"({"b":1,"2":[]})"},
        {py_dict_from_vec({{tuple({PyValue(1), PyValue("a")}), PyValue()}}), R"j({"(1, 'a')":null})j"},
    };
    for (const auto& c : kCases) EXPECT_EQ(json_of(c.v), c.json) << py_repr(c.v);
}

TEST(PyToJson, BigIntegersUpTo4300Digits) {
    // 10**4300 - 1 is 4300 nines, the longest integer still written; adding one gives 4301 digits
    // and null. CPython's default limit for turning ints into text is also 4300 digits.
    std::string digits = json_of(py_int_from_bigint(pow10(4300) - 1));
    EXPECT_EQ(digits, std::string(4300, '9'));
    EXPECT_EQ(json_of(py_int_from_bigint(pow10(4300))), "null");  // 4301 digits
    // A number the JSON reader takes back unchanged.
    JsonParseResult back = json_parse("[" + digits + "]");
    ASSERT_TRUE(back.ok());
    // Compared as text, since a double could not carry this many digits.
    EXPECT_EQ(back.value->items()[0].number_text(), digits);
}

TEST(PyToJson, KeysWithOneTextMakeOneMember) {
    // int 1 and str "1" both have the key text 1: the first's place, the last's value.
    PyValue d = py_dict_from_vec(
        {{PyValue(1), PyValue("first")}, {PyValue("x"), PyValue(0)}, {PyValue("1"), PyValue("second")}});
    EXPECT_EQ(json_of(d), R"({"1":"second","x":0})");
    JsonValue j = py_to_json(d);
    // Asks the JSON value itself, so the merging must already have happened in py_to_json and not
    // first in the writer.
    EXPECT_FALSE(j.has_duplicate_keys());
}

TEST(PyToJson, ContainersHoldingThemselvesWriteNull) {
    PyValue a = list({PyValue(1)});
    a.list_items().push_back(a);
    // The outer list is written in full, and null stands where it comes up again inside itself.
    EXPECT_EQ(json_of(a), "[1,null]");

    PyValue d = py_dict_from_vec({});
    // The cycle runs through a list in between, so the dict is met again two levels down and null
    // lands inside that list.
    d.dict_obj().append(PyValue("self"), list({d}));
    EXPECT_EQ(json_of(d), R"({"self":[null]})");

    // The same container twice side by side is written twice.
    PyValue x = list({PyValue(2)});
    // A repeated container becomes null only when it lies within itself; x stands beside its twin,
    // so both are written.
    EXPECT_EQ(json_of(tuple({x, x})), "[[2],[2]]");

    // Emptying a and d breaks the cycles, which would otherwise keep the containers alive after
    // the test.
    a.list_items().clear();
    (void)d.dict_obj().replace({});
}

TEST(PyToJson, DeepNestingIsCutNotACrash) {
    PyValue v = PyValue(7);
    for (int i = 0; i < 3000; ++i) v = list({v});
    std::string text = json_of(v);
    EXPECT_EQ(text.substr(0, 3), "[[[");
    EXPECT_NE(text.find("null"), std::string::npos);
    // The 7 sits below 3000 lists, so its absence shows that the cut came before the innermost
    // value.
    EXPECT_EQ(text.find('7'), std::string::npos);
    // Takes the nest apart from the outside, one level per pass. Dropping it whole would destroy
    // 3000 lists inside one another and could exhaust the stack.
    while (v.is(Kind::List) && !v.list_items().empty()) {
        // The copy keeps the inner list alive while the assignment lets go of the outer one that
        // held it.
        PyValue next = v.list_items()[0];
        v = next;
    }
}

TEST(PyToJson, Items) {
    std::vector<PyValue> xs{PyValue(1), PyValue(0.5), PyValue()};
    std::vector<JsonValue> js = py_to_json_items(xs);
    ASSERT_EQ(js.size(), 3u);
    EXPECT_EQ(json_write(JsonValue::array(js)), "[1,0.5,null]");
}

TEST(PyFromInput, EachCase) {
    struct Case {
        CoercedInput in;
        const char* repr;
    };
    // Numbers in vectors and matrices become floats even when whole, so -2 reads -2.0. An edge is
    // a tuple of three with a weight and of two without one, not a tuple ending in None.
    const Case kCases[] = {
        {{CoercedInput::Number{2.0}}, "2.0"},
        {{CoercedInput::Integer{-7}}, "-7"},
        {{CoercedInput::Text{"it's"}}, "\"it's\""},
        {{CoercedInput::Boolean{true}}, "True"},
        {{CoercedInput::Vector{{1.5, -2}}}, "[1.5, -2.0]"},
        {{CoercedInput::Vector{{}}}, "[]"},
        {{CoercedInput::Matrix{{{1, 2}, {3, 4}}}}, "[[1.0, 2.0], [3.0, 4.0]]"},
        {{CoercedInput::Matrix{{}}}, "[]"},
        {{CoercedInput::Edges{{{"a", "b", 1.5}, {"b", "c", 2.0}}}}, "[('a', 'b', 1.5), ('b', 'c', 2.0)]"},
        {{CoercedInput::Edges{{{"a", "b", std::nullopt}}}}, "[('a', 'b')]"},
    };
    for (const auto& c : kCases) EXPECT_EQ(py_repr(py_from_input(c.in)), c.repr);

    PyValue edges = py_from_input({CoercedInput::Edges{{{"u", "v", 3.0}}}});
    EXPECT_TRUE(edges.list_items()[0].tuple_items()[2].is(Kind::Float));
    // Unlike vector entries, a single Integer input stays an int.
    EXPECT_TRUE(py_from_input({CoercedInput::Integer{1}}).is(Kind::Int));
}

}  // namespace
}  // namespace wy
