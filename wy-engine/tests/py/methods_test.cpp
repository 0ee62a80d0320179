// Method calls by name: dispatch, the argument reader, the row collector and
// the methods of numbers, lists, tuples, dicts and sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "py/callable.hpp"
#include "py/fraction.hpp"
#include "py/methods.hpp"
#include "value_builders.hpp"

namespace wy {
namespace {

using namespace test;

// One call: receiver.name(args) and the receiver as it is afterwards.
struct Call {
    // A PyValue shares its payload, so a method called through the const Call in run still changes
    // this receiver in place.
    PyValue receiver;
    const char* name;
    std::vector<PyValue> args;
    // Text from show: the repr of a returned value, or the error kind with its message if it has
    // one.
    const char* result;
    const char* after = nullptr;  // null: not checked
};

void run(const std::vector<Call>& calls) {
    for (const auto& c : calls) {
        // Taken before the call, since after a method such as clear the failure message would show
        // only the emptied receiver.
        std::string before = py_repr(c.receiver);
        EXPECT_EQ(show(py_call_method(c.receiver, c.name, c.args)), c.result) << before << "." << c.name;
        // Rows that expect an error can set after as well, which pins down that the failed call
        // left the receiver as it was.
        if (c.after) {
            EXPECT_EQ(py_repr(c.receiver), c.after) << before << "." << c.name;
        }
    }
}

// The set row alone has its kind named in the message. The translate row gets past the name lookup
// and fails later, when its argument is read.
TEST(Dispatch, KindsWithoutTheMethod) {
    PyValue fn = make_function([](std::span<const PyValue>) -> PyValueResult { return PyValue(); });
    run({
        {PyValue(), "append", {1}, "Unsupported(\"method .append\")"},
        {fn, "append", {1}, "Unsupported(\"method .append\")"},
        {T({1}), "append", {1}, "Unsupported(\"method .append\")"},
        {L({2, 1}), "sort", {}, "Unsupported(\"method .sort\")"},  // sorting is py_list_sort
        {D({}), "add", {1}, "Unsupported(\"method .add\")"},
        {S({}), "append", {}, "Unsupported(\"method set.append\")"},
        {1.5, "bit_length", {}, "Unsupported(\"method .bit_length\")"},
        {PyValue::make_complex(1, 2), "is_integer", {}, "Unsupported(\"method .is_integer\")"},
        {"abc", "translate", {}, "Type(\"translate() missing an argument\")"},
    });
}

// bit_length counts the bits of the magnitude: -8 gives 8, binary 1000, so 4. INT64_MIN has
// magnitude 2**63, which needs 64 bits and cannot be had by negating in int64_t. is_integer has to
// rule out infinity explicitly, because infinity equals its own floor.
TEST(NumberMethods, ByKind) {
    run({
        {true, "bit_length", {}, "1"},
        {0, "bit_length", {}, "0"},
        {-8, "bit_length", {}, "4"},
        {PyValue(INT64_MIN), "bit_length", {}, "64"},
        {big("1180591620717411303424"), "bit_length", {}, "71"},  // 2**70
        {2.0, "is_integer", {}, "True"},
        {2.5, "is_integer", {}, "False"},
        {INFINITY, "is_integer", {}, "False"},
        {NAN, "is_integer", {}, "False"},
        {py_fraction_from_ratio(mpq_class(2)), "is_integer", {}, "True"},
        {py_fraction_from_ratio(mpq_class(1, 2)), "is_integer", {}, "False"},
        {big("-1180591620717411303424"), "is_integer", {"ignored"}, "True"},
        {true, "conjugate", {}, "1"},  // an int, not a bool
        {PyValue::make_complex(1, 2), "conjugate", {}, "(1-2j)"},
        {PyValue::make_complex(1, 0.0), "conjugate", {}, "(1-0j)"},  // the sign bit flips
        {py_fraction_from_ratio(mpq_class(1, 3)), "conjugate", {}, "Fraction(1, 3)"},
    });
}

// Elements are compared by Python equality across kinds, so counting 1 in (1, 1.0, 2) gives 2. A
// tuple reports a miss with the list wording.
TEST(SequenceMethods, IndexAndCount) {
    run({
        {L({3, 1, 3}), "index", {3}, "0"},
        {L({3}), "index", {2}, "Value(\"2 is not in list\")"},
        {L({"b"}), "index", {"a"}, "Value(\"'a' is not in list\")"},
        {T({1, 2}), "index", {5}, "Value(\"5 is not in list\")"},
        {L({1.0}), "index", {1}, "0"},
        {L({true}), "count", {1}, "1"},
        {T({1, 1.0, 2}), "count", {1}, "2"},
        {L({1}), "index", {}, "Type(\"index() missing an argument\")"},
    });
}

// pop and insert both add the length to a negative position but treat the range differently. On a
// list of 3, pop(-4) becomes -1 and fails with Index, while insert(-10, 0) becomes -7 and is
// clamped to 0. insert(-1, 0) becomes position 2, so the new element lands before the last one.
TEST(ListMethods, PopInsertAndPositions) {
    run({
        {L({1, 2, 3}), "pop", {}, "3", "[1, 2]"},
        {L({1, 2, 3}), "pop", {-1}, "3", "[1, 2]"},
        {L({1, 2, 3}), "pop", {0}, "1", "[2, 3]"},
        {L({1, 2, 3}), "pop", {3}, "Index", "[1, 2, 3]"},
        {L({1, 2, 3}), "pop", {-4}, "Index", "[1, 2, 3]"},
        {L({}), "pop", {"x"}, "Index"},  // emptiness first, then the position
        {L({1}), "pop", {"x"}, "Type(\"an integer is required\")", "[1]"},
        {L({1}), "pop", {big("1180591620717411303424")}, "Unsupported(\"an integer beyond 64 bits\")"},
        {L({1, 2, 3}), "insert", {-10, 0}, "None", "[0, 1, 2, 3]"},
        {L({1, 2, 3}), "insert", {10, 0}, "None", "[1, 2, 3, 0]"},
        {L({1, 2, 3}), "insert", {-1, 0}, "None", "[1, 2, 0, 3]"},
        {L({1, 2, 3}), "insert", {1}, "Type(\"insert() missing an argument\")", "[1, 2, 3]"},
        {L({1, 2, 3}), "insert", {"a"}, "Type(\"an integer is required\")"},  // i is read first
        {L({1, 2}), "popleft", {}, "1", "[2]"},
        {L({}), "popleft", {}, "Index"},
        {L({1}), "appendleft", {0}, "None", "[0, 1]"},
    });
}

// add and update on a list append only what is not there yet: update([2, 2, 1, 3]) on [1] appends
// 2, finds the second 2 and the 1 present, then appends 3. discard takes out the first equal
// element like remove, but stays silent when there is none.
TEST(ListMethods, ChangesInPlace) {
    run({
        {L({1}), "append", {2}, "None", "[1, 2]"},
        {L({1}), "append", {}, "Type(\"append() missing an argument\")", "[1]"},
        {L({1}), "extend", {"ab"}, "None", "[1, 'a', 'b']"},
        {L({1}), "extend", {5}, "Type(\"object is not iterable\")", "[1]"},
        {L({1, 2, 1}), "remove", {1.0}, "None", "[2, 1]"},
        {L({1}), "remove", {2}, "Value(\"list.remove(x): x not in list\")", "[1]"},
        {L({1, 2, 3}), "reverse", {}, "None", "[3, 2, 1]"},
        {L({1, 2}), "clear", {}, "None", "[]"},
        {L({1, 2}), "add", {2}, "None", "[1, 2]"},
        {L({1}), "update", {L({2, 2, 1, 3})}, "None", "[1, 2, 3]"},
        {L({1}), "update", {5}, "Type(\"object is not iterable\")", "[1]"},
        {L({1, 2, 1}), "discard", {1}, "None", "[2, 1]"},
        {L({1}), "discard", {5}, "None", "[1]"},
    });
}

// A method has to take what it needs from its argument before changing the receiver, since both
// can be one payload. Extending while reading the growing list would never reach an end.
TEST(ListMethods, ReceiverAsItsOwnArgumentAndCopies) {
    PyValue list = L({1, 2});
    ASSERT_TRUE(py_call_method(list, "extend", std::vector<PyValue>{list}).ok());
    EXPECT_EQ(py_repr(list), "[1, 2, 1, 2]");  // doubled, as from a separate copy
    ASSERT_TRUE(py_call_method(list, "update", std::vector<PyValue>{list}).ok());
    EXPECT_EQ(py_repr(list), "[1, 2, 1, 2]");

    PyValue copy = py_call_method(list, "copy", {}).value();
    ASSERT_TRUE(py_call_method(copy, "append", std::vector<PyValue>{9}).ok());
    EXPECT_EQ(py_repr(list), "[1, 2, 1, 2]");  // a new list

    // The only holder of the list is an element being removed from it.
    PyValue inner = L({});
    inner.list_items().push_back(inner);  // inner = [inner]
    const PyValue& self_ref = inner.list_items()[0];
    // Drops the variable's hold, so the list lives on only through its own element, to which
    // self_ref refers. clear destroys that element, so py_call_method needs its own hold on the
    // payload until it is done.
    inner = PyValue();
    EXPECT_EQ(show(py_call_method(self_ref, "clear", {})), "None");
}

// Keys match by Python equality: 1.0 finds the key 1, and update with {1.0: 'b'} replaces the
// value but keeps the stored key 1. setdefault asks for its second argument only when the key is
// absent. keys, values and items return plain lists.
TEST(DictMethods, LookupsAndRemoval) {
    run({
        {D({{1, "a"}}), "get", {2}, "None"},
        {D({{1, "a"}}), "get", {2, 0}, "0"},
        {D({{1, "a"}}), "get", {1.0}, "'a'"},
        {D({{1, "a"}}), "get", {}, "Type(\"get() missing an argument\")"},
        {D({{1, "a"}}), "pop", {2}, "Key(\"2\")", "{1: 'a'}"},
        {D({{1, "a"}}), "pop", {2, 0}, "0"},
        {D({{1, "a"}, {2, "b"}, {3, "c"}}), "pop", {2}, "'b'", "{1: 'a', 3: 'c'}"},
        {D({{"k", 1}}), "setdefault", {"k"}, "1", "{'k': 1}"},
        {D({}), "setdefault", {"k"}, "Type(\"setdefault() missing an argument\")", "{}"},
        {D({}), "setdefault", {}, "Type(\"setdefault() missing an argument\")"},
        {D({{1, "a"}}), "update", {L({T({1, 2})})}, "Unsupported(\"dict.update with a non-dict\")", "{1: 'a'}"},
        {D({{1, "a"}}), "update", {D({{1.0, "b"}, {2, "c"}})}, "None", "{1: 'b', 2: 'c'}"},
        {D({{1, "a"}, {2, "b"}}), "keys", {}, "[1, 2]"},
        {D({{1, "a"}, {2, "b"}}), "values", {}, "['a', 'b']"},
        {D({{1, "a"}, {2, "b"}}), "items", {}, "[(1, 'a'), (2, 'b')]"},
        {D({{1, "a"}}), "clear", {}, "None", "{}"},
    });
}

TEST(DictMethods, SetdefaultSharesTheStoredValue) {
    PyValue dict = D({});
    // The new list is stored and returned as one shared payload, so the append through got shows
    // up in dict.
    PyValue got = py_call_method(dict, "setdefault", std::vector<PyValue>{"k", L({})}).value();
    ASSERT_TRUE(py_call_method(got, "append", std::vector<PyValue>{1}).ok());
    EXPECT_EQ(py_repr(dict), "{'k': [1]}");

    ASSERT_TRUE(py_call_method(dict, "update", std::vector<PyValue>{dict}).ok());
    EXPECT_EQ(py_repr(dict), "{'k': [1]}");  // from itself: unchanged

    PyValue copy = py_call_method(dict, "copy", {}).value();
    ASSERT_TRUE(py_call_method(copy, "clear", {}).ok());
    EXPECT_EQ(py_repr(dict), "{'k': [1]}");
}

// A Key error carries the repr of its subject, hence the inner quotes. Adding 1.0 to {1} finds an
// equal member and keeps the stored 1.
TEST(SetMethods, SingleMembers) {
    run({
        {S({1, 2}), "pop", {}, "1", "{2}"},  // the first in storage order
        {S({}), "pop", {}, "Key(\"'pop from an empty set'\")"},
        {S({1}), "add", {1.0}, "None", "{1}"},
        {S({1}), "add", {2}, "None", "{1, 2}"},
        {S({1, 2}), "discard", {1}, "None", "{2}"},
        {S({1}), "discard", {5}, "None", "{1}"},
        {S({1}), "remove", {"a"}, "Key(\"'a'\")", "{1}"},
        {S({1}), "remove", {}, "Type(\"remove() missing an argument\")"},
        {S({1, 2}), "clear", {}, "None", "set()"},
    });
}

// add(1.0) and discard(5) take a member, not an iterable, and are exempt from this order.
// Otherwise nosuch(5) reports the argument and nosuch() the name, and pop fails on an extra
// argument it has no use for.
TEST(SetMethods, ArgumentsAreIteratedBeforeTheNameIsLookedAt) {
    run({
        {S({1}), "union", {5}, "Type(\"object is not iterable\")", "{1}"},
        {S({1}), "nosuch", {5}, "Type(\"object is not iterable\")"},
        {S({1}), "nosuch", {}, "Unsupported(\"method set.nosuch\")"},
        {S({1}), "pop", {L({}), 5}, "Type(\"object is not iterable\")", "{1}"},
        {S({1}), "issubset", {L({1}), 5}, "Type(\"object is not iterable\")"},
    });
}

// Intersections keep the receiver's order, so [3, 2] still gives {2, 3}. symmetric_difference has
// to ignore repeats in its argument: toggling 3 for each occurrence in [2, 3, 3, 4] would add it
// and take it out again.
TEST(SetMethods, Algebra) {
    run({
        {S({1, 2}), "union", {L({2, 3}), "ab"}, "{1, 2, 3, 'a', 'b'}", "{1, 2}"},
        {S({1, 2}), "union", {}, "{1, 2}"},
        {S({1, 2}), "update", {L({3, 3.0, 1})}, "None", "{1, 2, 3}"},
        {S({1, 2, 3}), "intersection", {L({3, 2}), T({2, 3, 4})}, "{2, 3}"},
        {S({1, 2}), "intersection", {}, "{1, 2}"},
        {S({1, 2, 3}), "intersection_update", {L({3, 1})}, "None", "{1, 3}"},
        {S({1, 2, 3}), "difference", {L({1}), L({3})}, "{2}"},
        {S({1, 2, 3}), "difference_update", {L({2.0})}, "None", "{1, 3}"},
        {S({1, 2}), "symmetric_difference", {L({2, 3, 3, 4})}, "{1, 3, 4}"},
        {S({1, 2}), "symmetric_difference", {}, "Type(\"symmetric_difference() missing an argument\")"},
        {S({}), "issubset", {L({})}, "True"},
        {S({1, 2}), "issubset", {L({2.0, 1, 5})}, "True"},
        {S({1, 2}), "issubset", {L({1})}, "False"},
        {S({1}), "issubset", {}, "Type(\"issubset() missing an argument\")"},
        {S({1, 2}), "issuperset", {L({1, 1})}, "True"},
        {S({1, 2}), "issuperset", {L({3})}, "False"},
        {S({1, 2}), "isdisjoint", {L({3})}, "True"},
        {S({1, 2}), "isdisjoint", {"ab", L({1})}, "True"},  // only the first other is read
        {S({1, 2}), "copy", {}, "{1, 2}"},
    });
}

TEST(SetMethods, ReceiverAsItsOwnArgument) {
    PyValue set = S({1, 2});
    EXPECT_EQ(show(py_call_method(set, "update", std::vector<PyValue>{set})), "None");
    // The argument's members have to be read in full before erasing starts, or removal during
    // iteration could skip some and leave the set non-empty.
    EXPECT_EQ(show(py_call_method(set, "difference_update", std::vector<PyValue>{set})), "None");
    EXPECT_EQ(py_repr(set), "set()");
}

TEST(Rows, CollectUntilTheFirstFailure) {
    std::vector<PyValue> values = {L({1, 2}), "ab", 5, L({3})};
    PyRowsState state;
    state.values = values;
    std::vector<std::string> rows;
    while (auto row = py_rows_next(state)) rows.push_back(py_repr(py_list_from_vec(*row)));
    EXPECT_EQ(rows, (std::vector<std::string>{"[1, 2]", "['a', 'b']"}));
    // An empty row result does not tell the end of the values from a failure, so the caller has to
    // look at error after the loop.
    ASSERT_TRUE(state.error.has_value());
    EXPECT_EQ(py_error_debug_fmt(*state.error), "Type(\"object is not iterable\")");
    EXPECT_FALSE(py_rows_next(state).has_value());  // stays ended
}

// With one argument, position 0 gives 7 and position 1 is missing; the name goes into the message.
TEST(MethodArg, CopyOrMissing) {
    std::vector<PyValue> args = {7};
    EXPECT_EQ(show(py_method_arg(args, 0, "append")), "7");
    EXPECT_EQ(show(py_method_arg(args, 1, "append")), "Type(\"append() missing an argument\")");
}

}  // namespace
}  // namespace wy
