// Container access: subscripts, assignment, deletion, slices, len, `in`,
// set(), dict() and the set operators.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "py/containers.hpp"
#include "value_builders.hpp"

namespace wy {
namespace {

using namespace test;
using std::nullopt;

// Tests for container access and the set and dict operations, mostly as tables whose rows give the
// inputs and the printed result or error. Keys and items are matched by equality across number
// kinds, so 3.0 finds the key 3, and an existing dict key keeps its form and place when its value
// is replaced. Text positions count characters, which the two-byte letter in the test strings
// makes visible. Tests that change a container print it afterwards, to show what a success or
// failure left behind.
PyValue abc3() { return L({10, 20, 30}); }

// A negative index has the length added once: -1 becomes 2 in a list of three, while -4 becomes -1
// and is out of range. The test string has six bytes but five characters, so index 5 must fail. A
// missing dict key is reported with its printed form.
TEST(Getitem, ByContainerAndKey) {
    struct Case {
        PyValue container, key;
        const char* want;
    } cases[] = {
        {abc3(), -1, "30"},
        {abc3(), -4, "Index"},
        {abc3(), 3, "Index"},
        {abc3(), true, "20"},  // True is 1
        {abc3(), 1.5, "Type(\"an integer is required\")"},
        {abc3(), big("1180591620717411303424"), "Unsupported(\"an integer beyond 64 bits\")"},  // 2**70
        {abc3(), PyValue(INT64_MIN), "Index"},
        {T({1, 2}), 0, "1"},
        {"h\xc3\xa9llo", 1, "'\xc3\xa9'"},  // a character, not a byte
        {"h\xc3\xa9llo", -1, "'o'"},
        {"h\xc3\xa9llo", 5, "Index"},
        {D({{"x", 1}, {3, 2}}), "x", "1"},
        {D({{"x", 1}, {3, 2}}), 3.0, "2"},  // 3 == 3.0
        {D({{"x", 1}, {3, 2}}), "y", "Key(\"'y'\")"},
        {D({{"x", 1}, {3, 2}}), 4, "Key(\"4\")"},
        {5, 0, "Type(\"object is not subscriptable\")"},
        {S({1}), 0, "Type(\"object is not subscriptable\")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(py_getitem(c.container, c.key)), c.want) << py_repr(c.container) << "[" << py_repr(c.key) << "]";
}

TEST(Setitem, ListIndexAndDictKeys) {
    PyValue list = abc3();
    EXPECT_EQ(show(py_setitem(list, -1, 9)), "ok");
    // Assignment never extends a list: index 3 of three items is an error and the list stays as it
    // was.
    EXPECT_EQ(show(py_setitem(list, 3, 9)), "Index");
    EXPECT_EQ(py_repr(list), "[10, 20, 9]");

    PyValue dict = D({{1, "a"}, {2, "b"}});
    EXPECT_EQ(show(py_setitem(dict, 1.0, "z")), "ok");  // stored key 1 and its place stay
    EXPECT_EQ(show(py_setitem(dict, 0, "n")), "ok");    // a new key goes last
    EXPECT_EQ(py_repr(dict), "{1: 'z', 2: 'b', 0: 'n'}");

    // Tuples and texts can be read by index, but refuse assignment even at a valid one.
    EXPECT_EQ(show(py_setitem(T({1}), 0, 2)), "Type(\"object does not support item assignment\")");
    EXPECT_EQ(show(py_setitem("ab", 0, "x")), "Type(\"object does not support item assignment\")");
}

TEST(Setitem, ContainerReachedOnlyThroughTheReplacedValue) {
    // d = {'k': v}, v = [d], and the call names d by the element inside v:
    // replacing d['k'] releases v and with it that element. (Run under the
    // sanitizers, a container released too early shows here.)
    PyValue v = L({});
    {
        // The inner scope drops the local handle, which leaves the element inside v as the only
        // holder of d.
        PyValue d = D({{"k", v}});
        v.list_items().push_back(d);
    }
    // A reference into v's storage, not a handle: it keeps nothing alive and is valid only while
    // v's list exists.
    const PyValue& d_inside_v = v.list_items()[0];
    PyValue witness = L({});
    // Storing the witness in d gives it a second holder, which goes away only when d is destroyed
    // or the entry is replaced.
    EXPECT_EQ(show(py_setitem(d_inside_v, "w", witness)), "ok");
    v = PyValue();  // d and v now hold only each other
    // Putting 7 in place of v drops the last holder of v, which destroys the element that names d.
    // The call therefore needs its own hold on d until it is done. Afterwards d_inside_v refers to
    // freed storage and must not be used.
    EXPECT_EQ(show(py_setitem(d_inside_v, "k", 7)), "ok");
    EXPECT_EQ(witness.obj()->holders, 1u);  // the cycle is gone, d with it
}

TEST(Delitem, ListAndDict) {
    PyValue list = abc3();
    EXPECT_EQ(show(py_delitem(list, 0)), "ok");
    // The list is down to two items by now, and the failed deletion leaves both in place.
    EXPECT_EQ(show(py_delitem(list, 5)), "Index");
    EXPECT_EQ(py_repr(list), "[20, 30]");

    PyValue dict = D({{"a", 1}, {"b", 2}, {"c", 3}});
    EXPECT_EQ(show(py_delitem(dict, "b")), "ok");
    // The key went away with the line before, so a second deletion has to fail and not pass
    // silently.
    EXPECT_EQ(show(py_delitem(dict, "b")), "Key(\"'b'\")");
    EXPECT_EQ(py_repr(dict), "{'a': 1, 'c': 3}");  // the others keep their order

    EXPECT_EQ(show(py_delitem(T({1}), 0)), "Type(\"object doesn't support item deletion\")");
}

// A bound of nullopt means it was left out, and its default depends on the sign of the step.
// Bounds outside the sequence are clamped instead of failing. For "abcdef" with step -2 the start
// defaults to 5, so positions 5, 3 and 1 give 'fdb'. The stop is not included: 3 to 0 by -1 ends
// with item 1.
TEST(Slice, BoundsStepsAndResultKinds) {
    using O = std::optional<int64_t>;
    PyValue five = L({0, 1, 2, 3, 4});
    struct Case {
        PyValue seq;
        O start, stop, step;
        const char* want;
    } cases[] = {
        {"abcdef", nullopt, nullopt, -2, "'fdb'"},
        {"h\xc3\xa9llo", 1, 3, nullopt, "'\xc3\xa9l'"},  // positions count characters
        {five, 10, nullopt, nullopt, "[]"},
        {five, -2, nullopt, nullopt, "[3, 4]"},
        {five, nullopt, nullopt, -1, "[4, 3, 2, 1, 0]"},
        {five, 3, 0, -1, "[3, 2, 1]"},
        {five, -10, nullopt, -1, "[]"},  // start clamps to -1
        {five, 10, nullopt, -1, "[4, 3, 2, 1, 0]"},
        {five, 1, 1, nullopt, "[]"},
        {five, INT64_MIN, INT64_MAX, INT64_MAX, "[0]"},  // no overflow at the 64-bit ends
        {five, INT64_MAX, INT64_MIN, INT64_MIN, "[4]"},
        {T({1, 2, 3}), 1, nullopt, nullopt, "(2, 3)"},
        {D({{1, "a"}, {2, "b"}}), nullopt, nullopt, nullopt, "[1, 2]"},  // a dict gives its keys
        {S({3, 1}), nullopt, nullopt, -1, "[1, 3]"},
        {five, nullopt, nullopt, 0, "Value(\"slice step cannot be zero\")"},
        {5, nullopt, nullopt, nullopt, "Type(\"object is not iterable\")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(py_slice(c.seq, c.start, c.stop, c.step)), c.want) << py_repr(c.seq);
}

TEST(Len, EveryKind) {
    // Six bytes, but five characters.
    EXPECT_EQ(show(py_len("h\xc3\xa9llo")), "5");
    EXPECT_EQ(show(py_len(L({}))), "0");
    EXPECT_EQ(show(py_len(D({{1, 2}}))), "1");
    EXPECT_EQ(show(py_len(S({1, 2}))), "2");
    EXPECT_EQ(show(py_len(5)), "Type(\"object has no len()\")");
}

// For a text the item must itself be a text and is searched for as one unbroken piece, so 'bd' is
// not in 'abcd', while the empty text is in every text. Other containers compare item by item
// using equality.
TEST(Contains, ByContainerKind) {
    struct Case {
        PyValue container, item;
        const char* want;
    } cases[] = {
        {"abc", "", "True"},
        {"h\xc3\xa9llo", "\xc3\xa9l", "True"},
        {"abcd", "bd", "False"},
        {"abc", 1, "Type(\"a str is required\")"},
        {L({1, 2}), 1.0, "True"},
        {T({"a"}), "a", "True"},
        {S({1, 2}), 3, "False"},
        {D({{2, "x"}}), 2, "True"},
        {D({{2, "x"}}), "x", "False"},  // keys only
        {5, 1, "Type(\"object is not iterable\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(show(py_contains(c.container, c.item)), c.want) << py_repr(c.container);
}

// Items stay in order of first appearance. The later 3.0 equals 3 and is dropped, so the integer
// remains.
TEST(SetFromIterable, KeepsFirstOfEqualItems) {
    EXPECT_EQ(show(py_set_from_iterable(L({3, 1, 3.0, 2, 1}))), "{3, 1, 2}");
    EXPECT_EQ(show(py_set_from_iterable("abca")), "{'a', 'b', 'c'}");
    EXPECT_EQ(show(py_set_from_iterable(5)), "Type(\"object is not iterable\")");
}

// Lists and sets mix freely and give a set. Two dicts support only "|", where the right value
// wins: 2.0 matches key 2, so the entry becomes 2: 'c' in its old place. A tuple is not handled
// even beside a list.
TEST(SetBinop, ListsSetsAndDicts) {
    struct Case {
        PyValue a, b;
        const char* op;
        const char* want;  // null: NOT_HANDLED
    } cases[] = {
        {L({1, 2}), L({2, 3}), "|", "{1, 2, 3}"},
        {S({1, 2}), L({2}), "&", "{2}"},
        {L({1, 2, 2}), L({2}), "-", "{1}"},  // a set even for two lists
        {L({1, 1, 3}), S({3}), "-", "{1}"},
        {D({{1, "a"}, {2, "b"}}), D({{2.0, "c"}, {3, "d"}}), "|", "{1: 'a', 2: 'c', 3: 'd'}"},
        {D({{1, "a"}}), D({{1, "a"}}), "&", nullptr},
        {D({{1, "a"}}), D({{1, "a"}}), "-", nullptr},
        {5, S({1}), "&", nullptr},
        {T({1}), L({1}), "|", nullptr},
    };
    for (const auto& c : cases) {
        PyHookResult r = py_set_binop(c.a, c.b, c.op);
        if (!c.want) {
            EXPECT_FALSE(r.has_value()) << py_repr(c.a) << c.op << py_repr(c.b);
            continue;
        }
        // Must be an ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(r.has_value()) << py_repr(c.a) << c.op << py_repr(c.b);
        EXPECT_EQ(show(*r), c.want);
    }
}

TEST(SetBinop, SameOperandOnBothSides) {
    PyValue s = S({1, 2});
    EXPECT_EQ(show(*py_set_binop(s, s, "-")), "set()");
    // Also shows that the subtraction above built a new set and did not empty s, though s was both
    // operands.
    EXPECT_EQ(show(*py_set_binop(s, s, "|")), "{1, 2}");
}

TEST(Subset, SetsAndIterables) {
    // py_set_subset takes two sets and gives a plain bool. py_is_subset below takes any iterables,
    // so it can also fail.
    EXPECT_TRUE(py_set_subset(S({1, 2}), S({2.0, 1, 3})));
    EXPECT_TRUE(py_set_subset(S({}), S({})));
    EXPECT_FALSE(py_set_subset(S({1, 4}), S({1, 2})));

    EXPECT_EQ(show(py_is_subset(L({1, 2}), T({2.0, 1, 3}))), "True");
    EXPECT_EQ(show(py_is_subset(L({}), "abc")), "True");
    // Comparing a number with a character counts as unequal, not as an error.
    EXPECT_EQ(show(py_is_subset(L({1, 5}), "abc")), "False");
    EXPECT_EQ(show(py_is_subset(5, L({1}))), "Type(\"object is not iterable\")");
    EXPECT_EQ(show(py_is_subset(L({1}), 5)), "Type(\"object is not iterable\")");
}

TEST(DictFrom, SourcesAndKeywords) {
    PyValue pairs = L({T({1, 2}), T({3, 4})});
    EXPECT_EQ(show(py_dict_from(&pairs, {})), "{1: 2, 3: 4}");
    // Any iterable of length two serves as a pair, so 'ab' maps 'a' to 'b'.
    PyValue texts = L({"ab", "cd"});
    EXPECT_EQ(show(py_dict_from(&texts, {})), "{'a': 'b', 'c': 'd'}");
    PyValue source = D({{"k", 1}, {"m", 2}});
    // Keywords are applied after the source: k is overwritten where it stands, and n is added at
    // the end.
    EXPECT_EQ(show(py_dict_from(&source, {{"n", 3}, {"k", 0}})), "{'k': 0, 'm': 2, 'n': 3}");
    // A null source means that only keywords were given.
    EXPECT_EQ(show(py_dict_from(nullptr, {{"a", 1}})), "{'a': 1}");

    PyValue bad = L({T({1, 2}), T({3, 4, 5})});
    EXPECT_EQ(show(py_dict_from(&bad, {})), "Value(\"dictionary update sequence element has the wrong length\")");
    PyValue five = 5;
    EXPECT_EQ(show(py_dict_from(&five, {})), "Type(\"object is not iterable\")");
}

TEST(DictUpdate, SourcesFailuresAndSelf) {
    PyValue d = D({{1, "a"}});
    // Pairs are stored as they are read, so (2, 'b') is already in the dict when the three-item
    // tuple fails.
    EXPECT_EQ(show(py_dict_update(d, L({T({2, "b"}), T({1, 2, 3})}))),
              "Value(\"dictionary update sequence element has length 3; 2 is required\")");
    EXPECT_EQ(py_repr(d), "{1: 'a', 2: 'b'}");  // pairs before the failure stay
    EXPECT_EQ(show(py_dict_update(d, S({1}))), "Type(\"'object' is not a mapping\")");
    // Source and target are the same dict here, and the update must leave its entries and their
    // order unchanged.
    EXPECT_EQ(show(py_dict_update(d, d)), "ok");
    EXPECT_EQ(py_repr(d), "{1: 'a', 2: 'b'}");
    EXPECT_EQ(show(py_dict_update(d, D({{2.0, "c"}, {3, "d"}}))), "ok");
    EXPECT_EQ(py_repr(d), "{1: 'a', 2: 'c', 3: 'd'}");
}

}  // namespace
}  // namespace wy
