// The discrete-mathematics routines: prime counting, the n-th prime, the
// checks' sieve count, and the depth-first order with its natural-key sort.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "handwritten/discrete_math/routines.hpp"
#include "handwritten/registry.hpp"
#include "py/builtins_numeric.hpp"
#include "py/containers.hpp"
#include "py/text.hpp"

namespace wy {
namespace {

std::string outcome(const PyValueResult& r) {
    if (r.ok()) return py_repr(r.value());
    return py_error_debug_fmt(r.error());
}

std::string call(const char* routine, std::initializer_list<PyValue> args) {
    return outcome(hw_call(std::string("discrete_math:") + routine, args));
}

TEST(PrimeCounting, Table) {
    const std::pair<PyValue, const char*> cases[] = {
        {PyValue(0), "{'count': 0}"},
        {PyValue(1), "{'count': 0}"},
        {PyValue(2), "{'count': 1}"},
        {PyValue(10), "{'count': 4}"},
        {PyValue(100), "{'count': 25}"},
        {PyValue(1000.0), "{'count': 168}"},  // a whole float is read
        {PyValue(1000000), "{'count': 78498}"},
        {PyValue(5000000), "{'count': 348513}"},
        {PyValue(5000001), "Value(\"x must be at most 5000000 in size\")"},
        {PyValue(-1), "Value(\"x must be at least 0\")"},
        {PyValue(2.5), "Value(\"x must be a whole number\")"},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(call("prime_counting", {x}), expected) << py_repr(x);
}

// The counts are made a block of 32768 odd numbers at a time (the block from
// 65537 on is the second): counts on both sides of the blocks' ends, and a
// seeded walk over the whole range against the checks' separate bit sieve.
TEST(PrimeCounting, AcrossBlockEnds) {
    const std::pair<int64_t, int64_t> cases[] = {
        {65535, 6542}, {65536, 6542}, {65537, 6543}, {65539, 6544}, {131071, 12251},
        {131073, 12251}, {196607, 17704}, {196609, 17704}, {4999999, 348513},
    };
    for (const auto& [x, count] : cases)
        EXPECT_EQ(call("prime_counting", {PyValue(x)}), "{'count': " + std::to_string(count) + "}") << x;
    std::mt19937_64 rng(43);
    for (int i = 0; i < 60; ++i) {
        PyValue x(static_cast<int64_t>(rng() % 5000001));
        ASSERT_EQ(call("prime_counting", {x}), "{'count': " + call("_odd_sieve_count", {x}) + "}") << py_repr(x);
    }
}

TEST(NthPrime, Table) {
    const std::pair<PyValue, const char*> cases[] = {
        {PyValue(1), "{'prime': 2}"},       {PyValue(5), "{'prime': 11}"},
        {PyValue(6), "{'prime': 13}"},      {PyValue(7), "{'prime': 17}"},  // Rosser's bound from here, 17 and 21
        {PyValue(1000), "{'prime': 7919}"}, {PyValue(300000), "{'prime': 4256233}"},
        {PyValue(6542), "{'prime': 65521}"}, {PyValue(6543), "{'prime': 65537}"},  // the last of a block, the first of the next
        {PyValue(12251), "{'prime': 131071}"}, {PyValue(12252), "{'prime': 131101}"},
        {PyValue(0), "Value(\"n must be at least 1\")"},
        {PyValue(300001), "Value(\"n must be at most 300000 in size\")"},
        {PyValue(true), "Value(\"n must be a whole number\")"},
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(call("nth_prime", {n}), expected) << py_repr(n);
}

// Every n up to 3000 against a plain sieve: the bound never falls short.
TEST(NthPrime, AgreesWithASieve) {
    std::vector<int64_t> primes;
    for (int64_t k = 2; primes.size() < 3000; ++k) {
        bool prime = true;
        for (int64_t p : primes) {
            if (p * p > k) break;
            if (k % p == 0) {
                prime = false;
                break;
            }
        }
        if (prime) primes.push_back(k);
    }
    for (size_t n = 1; n <= primes.size(); ++n) {
        auto r = hw_call("discrete_math:nth_prime", {PyValue(static_cast<int64_t>(n))});
        ASSERT_TRUE(r.ok()) << n;
        ASSERT_EQ(py_repr(r.value()), "{'prime': " + std::to_string(primes[n - 1]) + "}") << n;
    }
}

TEST(OddSieveCount, Table) {
    const std::pair<PyValue, const char*> cases[] = {
        {PyValue(10), "4"},
        {PyValue(true), "0"},
        {PyValue(2.9), "1"},  // truncated toward zero
        {PyValue(-5), "0"},
        {PyValue(1), "0"},
        {PyValue(NAN), "0"},
        {PyValue(-INFINITY), "0"},
        {PyValue(4256233), "300000"},
        {PyValue(5000000), "348513"},
        {PyValue("10"), "Type(\"a number is required\")"},
    };
    for (const auto& [v, expected] : cases) EXPECT_EQ(call("_odd_sieve_count", {v}), expected) << py_repr(v);
}

// The checks' bit sieve against the body's byte sieve: every n up to 3000, and
// around the ends of its 2**18-bit segments (odd numbers up to 2**19 each).
TEST(OddSieveCount, AgreesWithTheByteSieve) {
    std::vector<uint64_t> ns;
    for (uint64_t n = 0; n <= 3000; ++n) ns.push_back(n);
    for (uint64_t edge : {uint64_t{1} << 19, uint64_t{2} << 19, uint64_t{3} << 19})
        for (uint64_t n = edge - 4; n <= edge + 4; ++n) ns.push_back(n);
    ns.push_back(4256233 * uint64_t{1});
    std::vector<unsigned char> sieve = hw_sieve(ns.back() + 8).value();
    std::vector<int64_t> upto(sieve.size());
    for (size_t k = 0; k < sieve.size(); ++k) upto[k] = (k ? upto[k - 1] : 0) + sieve[k];
    for (uint64_t n : ns) ASSERT_EQ(call("_odd_sieve_count", {PyValue(n)}), std::to_string(upto[n])) << n;
}

// No upper bound of its own: a size the machine cannot hold is an error, not a crash.
TEST(OddSieveCount, AbsurdSizesAreRefused) {
    PyValue huge = py_int(PyValue("1000000000000000000000000000000")).value();
    for (const PyValue& v : {PyValue(INFINITY), PyValue(1e300), huge, PyValue(INT64_MAX)}) {
        auto r = hw_call("discrete_math:_odd_sieve_count", {v});
        ASSERT_FALSE(r.ok()) << py_repr(v);
        EXPECT_EQ(r.error().kind, ErrorKind::Unsupported) << py_repr(v);
    }
    EXPECT_FALSE(hw_sieve(uint64_t{1} << 62).ok());
    EXPECT_FALSE(hw_sieve(UINT64_MAX).ok());
}

TEST(Sieve, SmallSizes) {
    const std::pair<uint64_t, std::vector<unsigned char>> cases[] = {
        {0, {0}}, {1, {0, 0}}, {2, {0, 0, 1}}, {3, {0, 0, 1, 1}}, {4, {0, 0, 1, 1, 0}}, {9, {0, 0, 1, 1, 0, 1, 0, 1, 0, 0}},
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(hw_sieve(n).value(), expected) << n;
}

// ---- depth-first order and the natural-key sort ----

PyValue str_list(std::initializer_list<const char*> items) {
    std::vector<PyValue> v;
    for (const char* s : items) v.emplace_back(s);
    return py_list_from_vec(std::move(v));
}

// {vertex: {neighbour: 1, ...}} with the neighbours in the order given.
PyValue adjacency(std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>> rows) {
    std::vector<std::pair<PyValue, PyValue>> out;
    for (const auto& [v, ns] : rows) {
        std::vector<std::pair<PyValue, PyValue>> inner;
        for (const char* w : ns) inner.emplace_back(PyValue(w), PyValue(1));
        out.emplace_back(PyValue(v), py_dict_from_vec(std::move(inner)));
    }
    return py_dict_from_vec(std::move(out));
}

TEST(Dfs, Orders) {
    const struct {
        PyValue adj;
        const char* source;
        const char* expected;
    } cases[] = {
        {adjacency({{"1", {"2", "10", "9"}}, {"2", {"1"}}, {"9", {"1"}}, {"10", {"1"}}}), "1", "['1', '2', '9', '10']"},
        {adjacency({{"a", {"b"}}, {"b", {"a", "c"}}, {"c", {"b"}}}), "b", "['b', 'a', 'c']"},
        {adjacency({{"s", {}}}), "s", "['s']"},
        {adjacency({{"1", {"2", "3"}}, {"2", {"3"}}, {"3", {}}}), "1", "['1', '2', '3']"},  // 3 is visited once
        {adjacency({{"1", {"3", "2"}}, {"2", {"4"}}, {"3", {}}, {"4", {"1"}}}), "1", "['1', '2', '4', '3']"},
        {adjacency({{"1", {"2"}}, {"2", {"x"}}}), "1", "KEY"},  // a neighbour that is no vertex
        {adjacency({{"1", {"2"}}}), "9", "KEY"},
    };
    for (const auto& c : cases) {
        auto r = hw_call("discrete_math:_dfs", {c.adj, PyValue(c.source)});
        if (std::string(c.expected) == "KEY") {
            ASSERT_FALSE(r.ok()) << py_repr(c.adj);
            EXPECT_EQ(r.error().kind, ErrorKind::Key);
        } else {
            EXPECT_EQ(outcome(r), c.expected) << py_repr(c.adj);
        }
    }
}

TEST(Dfs, LeavesItsArgumentsAsTheyWere) {
    PyValue adj = adjacency({{"1", {"10", "2"}}, {"2", {"1"}}, {"10", {"1"}}});
    std::string before = py_repr(adj);
    EXPECT_EQ(call("_dfs", {adj, PyValue("1")}), "['1', '2', '10']");
    EXPECT_EQ(py_repr(adj), before);
}

TEST(Dfs, NeighbourContainersOtherThanDicts) {
    std::vector<std::pair<PyValue, PyValue>> rows = {
        {PyValue(1), py_list_from_vec({PyValue(10), PyValue(2), PyValue(-1)})},
        {PyValue(10), py_tuple_from_vec({PyValue(1)})},
        {PyValue(2), py_list_from_vec({})},
        {PyValue(-1), py_list_from_vec({})},
    };
    EXPECT_EQ(call("_dfs", {py_dict_from_vec(std::move(rows)), PyValue(1)}), "[1, -1, 2, 10]");
    // A list of lists indexed by position; a str gives its characters.
    PyValue by_index = py_list_from_vec({py_list_from_vec({PyValue(2), PyValue(1)}), py_list_from_vec({}),
                                         py_list_from_vec({PyValue(0)})});
    EXPECT_EQ(call("_dfs", {by_index, PyValue(0)}), "[0, 1, 2]");
    PyValue letters = py_dict_from_vec({{PyValue("a"), PyValue("cb")}, {PyValue("b"), PyValue("")}, {PyValue("c"), PyValue("a")}});
    EXPECT_EQ(call("_dfs", {letters, PyValue("a")}), "['a', 'b', 'c']");
    auto r = hw_call("discrete_math:_dfs", {py_dict_from_vec({{PyValue("a"), PyValue(5)}}), PyValue("a")});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrorKind::Type);
    // Without a source the search starts from None.
    EXPECT_EQ(call("_dfs", {py_dict_from_vec({{PyValue(), py_list_from_vec({PyValue("z")})}, {PyValue("z"), py_list_from_vec({})}})}),
              "[None, 'z']");
}

std::string sorted(std::initializer_list<const char*> items) {
    PyValue adj = py_dict_from_vec({{PyValue("v"), str_list(items)}});
    auto r = hw_sorted_neighbours(adj, PyValue("v"));
    if (!r.ok()) return py_error_debug_fmt(r.error());
    return py_repr(py_list_from_vec(r.value()));
}

TEST(NaturalOrder, Sorts) {
    EXPECT_EQ(sorted({"10", "9", "b", "-3", "a", "B", "2"}), "['-3', '2', '9', '10', 'B', 'a', 'b']");
    EXPECT_EQ(sorted({"-9", "-10", "0", "-0", "000"}), "['-10', '-9', '0', '-0', '000']");  // zeros equal: input order
    EXPECT_EQ(sorted({"007", "7"}), "['007', '7']");
    EXPECT_EQ(sorted({"7", "007"}), "['7', '007']");
    EXPECT_EQ(sorted({"ab", "a", "-", ""}), "['', '-', 'a', 'ab']");  // a proper prefix first
    EXPECT_EQ(sorted({"é", "e"}), "['e', 'é']");                          // bytewise, é is not numeric
    EXPECT_EQ(sorted({"99999999999999999999", "100000000000000000000"}),
              "['99999999999999999999', '100000000000000000000']");  // beyond 64 bits: by length
    EXPECT_EQ(sorted({"x²"}), "['x²']");  // one neighbour: nothing is sorted, no key is computed
    EXPECT_EQ(sorted({"x²", "y"}), "Unsupported(\"_nkey: non-ASCII digits\")");
    EXPECT_EQ(sorted({"b", "½", "a"}), "Unsupported(\"_nkey: non-ASCII digits\")");
}

TEST(NaturalKey, Keys) {
    const struct {
        const char* text;
        const char* expected;  // "none", "+digits", "-digits" or the error
    } cases[] = {
        {"", "none"},      {"-", "none"},     {"0", "+"},        {"000", "+"},     {"-0", "+"},
        {"-007", "-7"},    {"42", "+42"},     {"0042", "+42"},   {"4a", "none"},   {"--1", "none"},
        {"+1", "none"},    {"é", "none"},     {"x²", "Unsupported(\"_nkey: non-ASCII digits\")"},
        {"٣", "Unsupported(\"_nkey: non-ASCII digits\")"},   // Nd
        {"Ⅻ", "Unsupported(\"_nkey: non-ASCII digits\")"},   // Nl
        {"-½", "Unsupported(\"_nkey: non-ASCII digits\")"},  // No, after the sign
    };
    for (const auto& c : cases) {
        auto r = _nkey(c.text);
        std::string got;
        if (!r.ok())
            got = py_error_debug_fmt(r.error());
        else if (!r.value())
            got = "none";
        else
            got = (r.value()->negative ? "-" : "+") + r.value()->digits;
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

}  // namespace
}  // namespace wy
