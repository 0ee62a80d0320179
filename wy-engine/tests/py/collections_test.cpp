// Collection builtins: min, max, sorted, list.sort, reversed, enumerate, zip,
// combinations, Counter, reduce, heapq and the two smallest items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "py/callable.hpp"
#include "py/collections.hpp"
#include "value_builders.hpp"

namespace wy {
namespace {

using namespace test;
using Args = std::span<const PyValue>;

// Tests for the collection builtins, most of which compare the printed result or error with a
// fixed text. Printing keeps equal values of different kinds apart, such as 1, 1.0 and True, and
// so reveals which of several equal items was kept. Small key functions made here feed the keyed
// sorts and min/max. Sorting and heap order are also checked on pseudo-random data against the
// standard library's sorts. Several tests pin the order of argument checks, by passing input that
// is wrong in two ways at once.
PyValue identity() {
    return make_function([](Args a) -> PyValueResult { return a[0]; });
}
// x // 10 of an int: many equal keys, to watch stability.
PyValue tens() {
    // C++ division cuts toward zero, which agrees with Python's // only for non-negative input;
    // the sort test feeds it 0 to 49.
    return make_function([](Args a) -> PyValueResult { return a[0].int_value() / 10; });
}
PyValue negate() {
    return make_function([](Args a) -> PyValueResult { return -a[0].int_value(); });
}
PyValue parity() {
    // Gives 0 or 1 for the non-negative items used here; a negative odd number would give -1.
    return make_function([](Args a) -> PyValueResult { return a[0].int_value() % 2; });
}

// The last argument chooses max when true and min when false. With a count of 1 the single
// argument is the iterable to search; with more, the arguments themselves are the candidates.
TEST(MinMax, FirstOfEqualsAndEmpty) {
    PyValue mixed = L({1, 1.0, true});
    EXPECT_EQ(show(py_min_max(&mixed, 1, true)), "1");   // the first of equal candidates, for max
    EXPECT_EQ(show(py_min_max(&mixed, 1, false)), "1");  // and for min
    PyValue empty = L({});
    EXPECT_EQ(show(py_min_max(&empty, 1, true)), "Value(\"min() arg is an empty sequence\")");
    EXPECT_EQ(show(py_min_max(&empty, 1, false)), "Value(\"min() arg is an empty sequence\")");
    PyValue pair[] = {3, 2, 9};
    EXPECT_EQ(show(py_min_max(pair, 2, false)), "2");
    EXPECT_EQ(show(py_min_max(pair, 3, true)), "3");  // only the first two are compared
    PyValue text = "cab";
    EXPECT_EQ(show(py_min_max(&text, 1, false)), "'a'");
    PyValue unordered = L({1, "a"});
    EXPECT_FALSE(py_min_max(&unordered, 1, true).ok());
}

TEST(MinMaxKey, KeyChecksAndTies) {
    // The key 5 is not callable, but the empty list is reported first. The next line has an item,
    // so there the key is what fails.
    EXPECT_EQ(show(py_min_max_key(L({}), 5, true)), "Value(\"min() arg is an empty sequence\")");
    EXPECT_EQ(show(py_min_max_key(L({1}), 5, true)), "Type(\"object is not callable\")");
    // The keys are -1, -3 and -2. The largest belongs to item 1, and the item is returned, not its
    // key.
    EXPECT_EQ(show(py_min_max_key(L({1, 3, 2}), negate(), true)), "1");
    EXPECT_EQ(show(py_min_max_key(L({1, 3, 2}), parity(), true)), "1");   // 1 and 3 tie: the first wins
    EXPECT_EQ(show(py_min_max_key(L({2, 3, 4}), parity(), false)), "2");  // 2 and 4 tie
}

// Any iterable is accepted and a new list comes back: a text gives its characters and a dict its
// keys.
TEST(Sorted, SmallCases) {
    EXPECT_EQ(show(py_sorted(L({3, 1, 2}), false)), "[1, 2, 3]");
    EXPECT_EQ(show(py_sorted("cba", false)), "['a', 'b', 'c']");
    EXPECT_EQ(show(py_sorted(D({{2, "x"}, {1, "y"}}), false)), "[1, 2]");
    EXPECT_EQ(show(py_sorted(L({1, "a"}), false)), "Type(\"'<' not supported\")");
    // Reverse turns the sorted list around: equal items come out reversed ...
    EXPECT_EQ(show(py_sorted(L({1, 1.0}), true)), "[1.0, 1]");
    // ... while a key sort reverses the comparison and keeps them in order.
    EXPECT_EQ(show(py_sorted_key(L({1, 1.0}), identity(), true)), "[1, 1.0]");
    EXPECT_EQ(show(py_sorted_key(L({}), 5, false)), "[]");  // the key is looked at with the first item
    EXPECT_EQ(show(py_sorted_key(L({1}), 5, false)), "Type(\"object is not callable\")");
}

TEST(Sorted, RunsToTheEndAndReportsTheLastFailure) {
    // Insertion order of comparisons: (1 vs 'x') fails with Type, then (nan vs 1)
    // with Unsupported "nan"; the later one is the answer.
    EXPECT_EQ(show(py_sorted(L({"x", 1, NAN}), false)), "Unsupported(\"nan\")");
    // The same three items in another order: NaN against 1 fails first, then 'x' fails with Type.
    // The answer changes with the order, so it depends on which failure came last and not on its
    // kind.
    EXPECT_EQ(show(py_sorted(L({1, NAN, "x"}), false)), "Type(\"'<' not supported\")");
}

// Against std::stable_sort on the keys, with and without reverse, on both
// sides of the insertion-sort limit.
TEST(Sorted, StableAgainstReference) {
    // A fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int n : {5, 20, 21, 100, 1000}) {
        std::vector<int64_t> xs(n);
        // Values 0 to 49 give only five keys under tens(), so even 20 items must contain ties.
        for (auto& x : xs) x = static_cast<int64_t>(rng() % 50);
        std::vector<PyValue> items(xs.begin(), xs.end());
        // One list serves all the sorts of this size, so they must leave their input unchanged.
        PyValue list = py_list_from_vec(items);
        for (bool reverse : {false, true}) {
            std::vector<int64_t> want = xs;
            // Reverse flips the comparison instead of turning the result around, so items with
            // equal keys stay in input order both ways.
            std::stable_sort(want.begin(), want.end(), [&](int64_t a, int64_t b) {
                return reverse ? a / 10 > b / 10 : a / 10 < b / 10;
            });
            auto got = py_sorted_key(list, tens(), reverse);
            ASSERT_TRUE(got.ok());
            std::vector<int64_t> have;
            for (const auto& v : got.value().list_items()) have.push_back(v.int_value());
            // Whole values are compared, not keys: 31 and 37 share the key 3, and swapping them
            // would fail here.
            EXPECT_EQ(have, want) << "n=" << n << " reverse=" << reverse;
        }
        auto plain = py_sorted(list, false);
        ASSERT_TRUE(plain.ok());
        std::vector<int64_t> want = xs;
        // A plain sort is enough as the reference, because equal integers cannot be told apart.
        std::sort(want.begin(), want.end());
        std::vector<int64_t> have;
        for (const auto& v : plain.value().list_items()) have.push_back(v.int_value());
        EXPECT_EQ(have, want) << "n=" << n;
    }
}

TEST(ListSort, InPlaceSharedAndFailures) {
    // A None key, written PyValue(), means sorting by the items themselves.
    EXPECT_EQ(show(py_list_sort(T({2, 1}), PyValue(), false)), "Type(\"sort of a non-list\")");
    PyValue list = L({3, 1, 2});
    // The holder refers to the same list object, which makes a replaced list distinguishable from
    // one sorted in place.
    PyValue holder = L({list});
    EXPECT_EQ(show(py_list_sort(list, PyValue(), true)), "None");
    EXPECT_EQ(py_repr(holder), "[[3, 2, 1]]");  // every holder sees the new order
    EXPECT_EQ(show(py_list_sort(list, negate(), false)), "None");
    EXPECT_EQ(py_repr(list), "[3, 2, 1]");

    PyValue mixed = L({2, "a", 1});
    EXPECT_FALSE(py_list_sort(mixed, PyValue(), false).ok());
    EXPECT_EQ(py_repr(mixed), "[2, 'a', 1]");  // a failed sort changes nothing
}

TEST(ListSort, KeyFunctionThatChangesTheList) {
    PyValue list = L({3, 1, 2});
    // The lambda's copy of the handle refers to the list being sorted, so each key call really
    // empties that list.
    PyValue grow = make_function([list](Args a) -> PyValueResult {
        list.list_items().push_back(0);  // touches the list being sorted
        list.list_items().clear();
        // The argument is read after the list was cleared, so the sort has to pass items that it
        // holds itself and not ones inside the list's storage.
        return a[0];
    });
    EXPECT_EQ(show(py_list_sort(list, grow, false)), "None");
    EXPECT_EQ(py_repr(list), "[1, 2, 3]");  // sorted from the items taken at the start
}

TEST(Builders, ReversedEnumerateZip) {
    EXPECT_EQ(show(py_reversed(T({1, 2, 3}))), "[3, 2, 1]");
    EXPECT_EQ(show(py_enumerate("ab")), "[(0, 'a'), (1, 'b')]");
    // Zip stops at the shorter input, so the 3 has no partner and is dropped.
    PyValue two[] = {L({1, 2, 3}), L({4, 5})};
    EXPECT_EQ(show(py_zip2(two)), "[(1, 4), (2, 5)]");
    PyValue bad[] = {L({1}), 5};
    EXPECT_EQ(show(py_zip2(bad)), "Type(\"object is not iterable\")");
    EXPECT_EQ(show(py_reversed(5)), "Type(\"object is not iterable\")");
}

// Results come in order of position, with the last position moving fastest. Choosing 0 items gives
// one empty tuple, even from an empty list, while choosing more than there are gives no tuples at
// all.
TEST(Combinations, OrderLimitsAndArgumentChecks) {
    std::vector<PyValue> many;
    // With 400 items, choosing 397 gives as many results as choosing 3, so both rows meet the size
    // limit although r differs widely.
    for (int i = 0; i < 400; ++i) many.push_back(i);
    struct Case {
        PyValue iterable, r;
        const char* want;
    } cases[] = {
        {L({1, 2, 3}), 2, "[(1, 2), (1, 3), (2, 3)]"},
        {"abcd", 3, "[('a', 'b', 'c'), ('a', 'b', 'd'), ('a', 'c', 'd'), ('b', 'c', 'd')]"},
        {L({1, 2, 3}), 3, "[(1, 2, 3)]"},
        {L({1, 2, 3}), true, "[(1,), (2,), (3,)]"},
        {L({1, 2, 3}), 0, "[()]"},
        {L({}), 0, "[()]"},
        {L({1, 2, 3}), 4, "[]"},
        {L({1, 2, 3}), -1, "Value(\"r must be non-negative\")"},
        {L({1, 2, 3}), PyValue(), "Type(\"unsupported operand for combinations\")"},
        {L({1, 2, 3}), 2.0, "Type(\"an integer is required\")"},
        {L({1, 2, 3}), big("1180591620717411303424"), "Unsupported(\"an integer beyond 64 bits\")"},
        {5, PyValue(), "Type(\"object is not iterable\")"},  // the items are taken first
        // C(400, 3) = 10,586,800: over the limit, refused before anything is built.
        {py_list_from_vec(many), 3, "Unsupported(\"an integer beyond 64 bits\")"},
        {py_list_from_vec(many), 397, "Unsupported(\"an integer beyond 64 bits\")"},
    };
    for (const auto& c : cases) {
        PyValue two[] = {c.iterable, c.r};
        EXPECT_EQ(show(py_combinations(two)), c.want) << py_repr(c.r);
    }
    PyValue under[] = {py_list_from_vec(many), 2};  // C(400, 2) = 79,800
    EXPECT_EQ(py_combinations(under).value().list_items().size(), 79800u);
}

// Keys appear in the order first seen. 1 and 1.0 are equal and share one entry, which keeps the
// first key, 1.
TEST(Counter, CountsByEquality) {
    EXPECT_EQ(show(py_counter("aba")), "{'a': 2, 'b': 1}");
    EXPECT_EQ(show(py_counter(L({1, 1.0}))), "{1: 2}");
    EXPECT_EQ(show(py_counter(D({{1, 2}}))), "Unsupported(\"Counter of a mapping\")");
    EXPECT_EQ(show(py_counter(5)), "Type(\"object is not iterable\")");
}

TEST(Reduce, AccumulatorOrderAndChecks) {
    // Not symmetric in its arguments, so a swapped accumulator and item would show up as different
    // digits.
    PyValue digits = make_function([](Args a) -> PyValueResult { return a[0].int_value() * 10 + a[1].int_value(); });
    EXPECT_EQ(show(py_reduce(digits, L({1, 2, 3}), std::nullopt)), "123");  // f(f(1, 2), 3)
    // The initial value goes in front: 9, then 9 * 10 + 1 = 91, then 91 * 10 + 2 = 912.
    EXPECT_EQ(show(py_reduce(digits, L({1, 2}), PyValue(9))), "912");
    EXPECT_EQ(show(py_reduce(digits, L({}), PyValue(9))), "9");
    EXPECT_EQ(show(py_reduce(digits, L({}), std::nullopt)),
              "Type(\"reduce() of empty iterable with no initial value\")");
    // One item and no initial value need no call, so the function is not checked.
    EXPECT_EQ(show(py_reduce(5, L({7}), std::nullopt)), "7");  // never applied
    EXPECT_EQ(show(py_reduce(5, L({7, 8}), std::nullopt)), "Type(\"object is not callable\")");
}

TEST(Heapq, NamesArgumentsAndFailures) {
    PyValue empty = L({});
    EXPECT_EQ(show(py_heapq("heappop", &empty, 1)), "Other(\"IndexError: index out of range\")");
    PyValue on_tuple[] = {T({}), 1};
    EXPECT_EQ(show(py_heapq("heappush", on_tuple, 2)), "Type(\"heap argument must be a list\")");
    EXPECT_EQ(show(py_heapq("nsmallest", on_tuple, 2)), "Type(\"heap argument must be a list\")");  // before the name
    EXPECT_EQ(show(py_heapq("nsmallest", &empty, 1)), "Unsupported(\"heapq.nsmallest\")");
    // A known name with too few arguments gets the same error as an unknown name.
    EXPECT_EQ(show(py_heapq("heappush", &empty, 1)), "Unsupported(\"heapq.heappush\")");

    PyValue heap = L({});
    for (int x : {5, 1, 3}) {
        // The array holds a handle to the same list, so each push is seen by the next one and by
        // the pops below.
        PyValue args[] = {heap, x};
        EXPECT_EQ(show(py_heapq("heappush", args, 2)), "None");
    }
    std::string popped;
    for (int i = 0; i < 3; ++i) popped += show(py_heapq("heappop", &heap, 1));
    EXPECT_EQ(popped, "135");

    // A failing comparison may reorder the heap but never loses an item.
    PyValue mixed = L({1, 2, 3});
    PyValue push_text[] = {mixed, "x"};
    // The new item lands at index 3, whose parent in a binary heap is index 1. Comparing 'x' with
    // 2 fails, and 'x' stays at the end where it was put.
    EXPECT_FALSE(py_heapq("heappush", push_text, 2).ok());
    EXPECT_EQ(py_repr(mixed), "[1, 2, 3, 'x']");
}

TEST(Heapq, HeapifyThenPopGivesSortedOrder) {
    std::mt19937 rng(11);
    std::vector<PyValue> items;
    std::vector<int64_t> want;
    for (int i = 0; i < 200; ++i) {
        // 200 items drawn from 60 values must repeat some, so the heap is tested with duplicates.
        int64_t x = static_cast<int64_t>(rng() % 60);
        items.push_back(x);
        want.push_back(x);
    }
    std::sort(want.begin(), want.end());
    PyValue heap = py_list_from_vec(items);
    ASSERT_TRUE(py_heapq("heapify", &heap, 1).ok());
    std::vector<int64_t> got;
    // Each pop must give the smallest item left, so the popped sequence is the sorted one only if
    // every pop restores the heap.
    for (size_t i = 0; i < want.size(); ++i) got.push_back(py_heapq("heappop", &heap, 1).value().int_value());
    EXPECT_EQ(got, want);
}

// The result is in ascending order, and a short or empty list gives what it has instead of an
// error.
TEST(TwoSmallest, AtMostTwo) {
    EXPECT_EQ(show(py_two_smallest(L({4, 2, 9, 1}))), "[1, 2]");
    EXPECT_EQ(show(py_two_smallest(L({7}))), "[7]");
    EXPECT_EQ(show(py_two_smallest(L({}))), "[]");
}

}  // namespace
}  // namespace wy
