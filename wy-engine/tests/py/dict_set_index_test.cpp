// Dicts and sets find keys through a hash table once they are large; every
// answer must still be the one a scan by py_eq in storage order gives. The
// hash is checked against py_eq on a pool of values that meet across kinds,
// and random operation sequences on mixed keys are replayed on a plain
// scanning model.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core_values.hpp"
#include "py/containers.hpp"
#include "py/equality.hpp"
#include "py/hash.hpp"
#include "py/methods.hpp"
#include "value_builders.hpp"

namespace wy {
namespace {

using namespace wy::test;

// Draws on one fixed pool of values in two ways: each pair is checked for hashes that agree with
// py_eq, and random operations are applied side by side to a runtime container and to a plain
// vector that is scanned. After each step both sides are compared by their repr, so the order of
// storage counts as much as the content. The first difference ends the test, because later steps
// would build on a diverged model. The random engines start from fixed seeds, so the round and
// step in a failure message lead back to the same operation.
PyValue bigv(const mpz_class& z) { return py_int_from_bigint(z); }
// Takes GMP integers where frac takes longs, so that parts such as 2**64 fit. GMP expects a mpq in
// lowest terms before it is compared or used, hence canonicalize; d must not be zero.
PyValue ratio(const mpz_class& n, const mpz_class& d) {
    mpq_class q(n, d);
    q.canonicalize();
    return py_fraction_from_ratio(q);
}

// Values that are equal across kinds, nearly equal, or have no hash.
std::vector<PyValue> pool() {
    const mpz_class two53 = pow2(53), two63 = pow2(63), two64 = pow2(64);
    // CPython reduces numeric hashes modulo 2**61 - 1 on 64-bit builds, and a denominator that is
    // a multiple of it has no inverse there. The pool therefore holds a multiple of this number
    // and fractions over it.
    const mpz_class p61 = pow2(61) - 1;
    // The random tests pick entries by index modulo the size, so adding, removing or moving an
    // entry changes the sequences that their seeds produce.
    std::vector<PyValue> v = {
        PyValue(), true, false, 0, 1, -1, 2, 7, -7, 0.0, -0.0, 1.0, -1.0, 2.0, 0.5, -0.5, 7.25,
        frac(1, 1), frac(1, 2), frac(-1, 2), frac(29, 4), frac(1, 3), 1.0 / 3.0,
        // An int beyond 2**53 meets a float as a double; Fractions meet both exactly.
        PyValue(two53.get_si()), PyValue(two53.get_si() + 1), PyValue(two53.get_si() + 2),
        std::ldexp(1.0, 53), std::ldexp(1.0, 53) + 2, ratio(two53 + 1, 1),
        PyValue(INT64_MAX), PyValue(INT64_MIN), std::ldexp(1.0, 63), -std::ldexp(1.0, 63),
        ratio(-two63, 1), ratio(two63 - 1, 1),
        bigv(two63), bigv(two64), bigv(two64 + 1), bigv(-two64), std::ldexp(1.0, 64), ratio(two64, 1),
        bigv(two64 * p61), ratio(1, p61), ratio(2, p61), ratio(1, two64),
        std::ldexp(1.0, -64), std::ldexp(1.0, 1000), bigv(pow2(1000)), std::ldexp(1.0, -1074),
        kInf, -kInf, kNaN,
        PyValue::make_complex(1, 0), PyValue::make_complex(1, 2), PyValue::make_complex(1.0, 2.0),
        PyValue::make_complex(-0.0, 2), PyValue::make_complex(0, 2), PyValue::make_complex(kInf, 0),
        PyValue::make_complex(0.5, kNaN),
        "", "a", "b", "ab", "1", "\xc3\xa9",
        tuple({}), tuple({1, "a"}), tuple({1.0, "a"}), tuple({true, "a"}), tuple({frac(1, 1), "a"}),
        tuple({tuple({2, 3})}), tuple({tuple({2.0, 3})}), tuple({list({1})}), tuple({kNaN}),
        list({}), list({1}), list({1.0}), D({{1, 2}}), S({1}),
    };
    return v;
}

TEST(PyHash, EqualValuesHashEqual) {
    std::vector<PyValue> values = pool();
    for (const PyValue& a : values)
        for (const PyValue& b : values) {
            // Only equal pairs are bound by the rule; unequal values may share a hash. The rule
            // also chains: the int 2**53+1 equals the float 2.0**53, and Fraction(2**53+1) equals
            // that int, so the three need one hash although the Fraction and the float differ.
            if (!py_eq(a, b)) continue;
            auto ha = py_hash(a), hb = py_hash(b);
            // An equal pair may have a hash on one side only: complex(1, 0) equals 1 but has none.
            // Such pairs are passed over here.
            if (ha && hb) {
                EXPECT_EQ(*ha, *hb) << py_repr(a) << " == " << py_repr(b);
            }
        }
}

TEST(PyHash, KindsWithoutOne) {
    // A tuple has no hash as soon as one of its items has none, as with the list inside the last
    // entry. complex(1, 0) is listed here while complex(1, 2) below does have a hash.
    const PyValue none_of[] = {kNaN, PyValue::make_complex(1, 0), PyValue::make_complex(0.5, kNaN),
                               list({}), D({}), S({}), tuple({1, list({})})};
    for (const PyValue& v : none_of) EXPECT_FALSE(py_hash(v).has_value()) << py_repr(v);
    const PyValue some[] = {PyValue(), 1, 2.5, frac(1, 3), "x", tuple({1, "x"}), PyValue::make_complex(1, 2), kInf};
    for (const PyValue& v : some) EXPECT_TRUE(py_hash(v).has_value()) << py_repr(v);
}

// py_eq is not transitive between ints and floats: a lookup takes the first
// equal key in storage order, whichever the table meets first.
TEST(DictSetIndex, FirstEqualKeyWinsWhenSeveralAreEqual) {
    // From 2**53 on, doubles are 2 apart, so the int 2**53+1 rounds to 2.0**53 when it meets a
    // float. As ints the two keys stay different, and the dict can hold both.
    const int64_t two53 = int64_t{1} << 53;
    for (bool reversed : {false, true}) {
        std::vector<std::pair<PyValue, PyValue>> pairs;
        // The fillers take places 0 to 19, which puts the two large keys at 20 and 21; the
        // replacements in other below rely on those indexes.
        for (int i = 0; i < 20; ++i) pairs.emplace_back(100 + i, i);
        PyValue first = reversed ? two53 : two53 + 1, second = reversed ? two53 + 1 : two53;
        pairs.emplace_back(first, "first");
        pairs.emplace_back(second, "second");
        PyValue d = py_dict_from_vec(pairs);
        // Both large keys equal this float, so storage order alone decides, and the answer is
        // 'first' in both rounds.
        EXPECT_EQ(show(py_getitem(d, std::ldexp(1.0, 53))), "'first'");
        // Int against int is exact, so this finds the key 2**53+1 wherever it stands: place 20 in
        // the first round, place 21 when reversed.
        EXPECT_EQ(show(py_getitem(d, two53 + 1)), reversed ? "'second'" : "'first'");

        // Dict equality finds the pair whose value matches among several equal keys.
        std::vector<std::pair<PyValue, PyValue>> other = pairs;
        // Both large keys of d equal this one float key, but d also has the value "first", which
        // no pair of other offers yet. The float 2**53+2 at place 21 equals neither key.
        other[20] = {std::ldexp(1.0, 53), "second"};
        other[21] = {std::ldexp(1.0, 53) + 2, "nothing"};
        EXPECT_FALSE(py_eq(d, py_dict_from_vec(other)));
        // Now two pairs share the float key, with "second" before "first". A search that stopped
        // at the first equal key would compare "first" with "second" and wrongly report the dicts
        // unequal.
        other[21] = {std::ldexp(1.0, 53), "first"};
        EXPECT_TRUE(py_eq(d, py_dict_from_vec(other)));
    }
}

// The plain scan model: a vector of pairs searched by py_eq in order.
struct ScanDict {
    // Kept in insertion order. A key is appended only when find has no match, so no two stored
    // keys are equal; NaN equals nothing, so each store under NaN adds another pair.
    std::vector<std::pair<PyValue, PyValue>> pairs;
    std::optional<size_t> find(const PyValue& k) const {
        for (size_t i = 0; i < pairs.size(); ++i)
            if (py_eq(pairs[i].first, k)) return i;
        return std::nullopt;
    }
    std::string repr() const { return py_repr(py_dict_from_vec(pairs)); }
};

TEST(DictSetIndex, RandomDictOperationsMatchAScan) {
    std::vector<PyValue> values = pool();
    // The C++ standard fixes the output of mt19937, and the plain modulo below keeps the draws the
    // same across standard libraries, which a distribution class would not promise.
    std::mt19937 rng(20240611);
    auto any = [&] { return values[rng() % values.size()]; };
    for (int round = 0; round < 40; ++round) {
        PyValue d = py_dict_from_vec({});
        ScanDict model;
        for (int step = 0; step < 300; ++step) {
            PyValue k = any();
            // The step number is a value used once per round, so reading the wrong entry shows up
            // in the result.
            PyValue v = static_cast<int64_t>(step);
            std::string what = std::to_string(round) + "/" + std::to_string(step) + " key " + py_repr(k);
            // Looked up before the switch changes anything; the index is valid only until pairs is
            // next modified.
            auto i = model.find(k);
            switch (rng() % 8) {
                case 0:
                case 1:
                case 2:  // d[k] = v: an equal key keeps its stored form and place
                    // The pool also yields keys without a hash, such as list({1}), and storing
                    // under them has to succeed as well.
                    ASSERT_TRUE(py_setitem(d, k, v).ok());
                    if (i) model.pairs[*i].second = v;
                    else model.pairs.emplace_back(k, v);
                    break;
                case 3:  // d[k]
                    // For a missing key the expected text comes from the same lookup in an empty
                    // dict, so the error wording is not repeated here.
                    EXPECT_EQ(show(py_getitem(d, k)), i ? py_repr(model.pairs[*i].second) : show(py_getitem(D({}), k)))
                        << what;
                    break;
                case 4:  // del d[k]
                    EXPECT_EQ(py_delitem(d, k).ok(), i.has_value()) << what;
                    if (i) model.pairs.erase(model.pairs.begin() + static_cast<ptrdiff_t>(*i));
                    break;
                case 5:  // k in d
                    EXPECT_EQ(show(py_contains(d, k)), i ? "True" : "False") << what;
                    break;
                case 6: {  // d.pop(k, None)
                    std::vector<PyValue> args = {k, PyValue()};
                    EXPECT_EQ(show(py_call_method(d, "pop", args)), i ? py_repr(model.pairs[*i].second) : "None") << what;
                    if (i) model.pairs.erase(model.pairs.begin() + static_cast<ptrdiff_t>(*i));
                    break;
                }
                case 7:  // a copy compares equal, and so does a rebuilt one in another order
                    if (step % 30 == 0) {
                        std::vector<std::pair<PyValue, PyValue>> rev(model.pairs.rbegin(), model.pairs.rend());
                        // The expected answer is asked of a dict freshly built from the model
                        // instead of being taken as true: a NaN key finds no equal partner, even
                        // in a rebuilt copy.
                        EXPECT_EQ(py_eq(d, py_dict_from_vec(rev)), py_eq(py_dict_from_vec(model.pairs), py_dict_from_vec(rev)))
                            << what;
                    }
                    break;
            }
            ASSERT_EQ(py_repr(d), model.repr()) << what;
        }
    }
}

std::vector<PyValue> scan_unique(const std::vector<PyValue>& items) {
    std::vector<PyValue> kept;
    for (const PyValue& x : items) {
        bool seen = false;
        // Compares with the kept items only, not with dropped ones. For the int 2**53, the float
        // 2.0**53 and the int 2**53+1 in that order, the float is dropped and the last int stays,
        // though it equals the float.
        for (const PyValue& k : kept) seen = seen || py_eq(k, x);
        if (!seen) kept.push_back(x);
    }
    return kept;
}

bool scan_has(const std::vector<PyValue>& xs, const PyValue& x) {
    for (const PyValue& k : xs)
        if (py_eq(k, x)) return true;
    return false;
}

TEST(DictSetIndex, RandomSetOperationsMatchAScan) {
    std::vector<PyValue> values = pool();
    std::mt19937 rng(7);
    auto any = [&] { return values[rng() % values.size()]; };
    auto some = [&](size_t n) {
        std::vector<PyValue> xs;
        for (size_t i = 0; i < n; ++i) xs.push_back(any());
        return xs;
    };
    for (int round = 0; round < 40; ++round) {
        PyValue s = py_set_from_vec({});
        std::vector<PyValue> model;
        for (int step = 0; step < 200; ++step) {
            PyValue x = any();
            std::string what = std::to_string(round) + "/" + std::to_string(step) + " item " + py_repr(x);
            std::vector<PyValue> arg = {x};
            switch (rng() % 7) {
                case 0:
                case 1:
                case 2:
                    ASSERT_TRUE(py_call_method(s, "add", arg).ok());
                    if (!scan_has(model, x)) model.push_back(x);
                    break;
                case 3: {
                    ASSERT_TRUE(py_call_method(s, "discard", arg).ok());
                    for (size_t i = 0; i < model.size(); ++i)
                        if (py_eq(model[i], x)) {
                            model.erase(model.begin() + static_cast<ptrdiff_t>(i));
                            // One item goes at most, the first equal one: the float 2.0**53 can
                            // match both 2**53 and 2**53+1 in the set.
                            break;
                        }
                    break;
                }
                case 4:
                    EXPECT_EQ(show(py_contains(s, x)), scan_has(model, x) ? "True" : "False") << what;
                    break;
                case 5:
                    // Popping needs an item, and the step condition keeps pops rare enough for the
                    // set to grow.
                    if (!model.empty() && step % 5 == 0) {
                        // CPython leaves the popped item open; here it must be the oldest one.
                        EXPECT_EQ(show(py_call_method(s, "pop", {})), py_repr(model.front())) << what;
                        model.erase(model.begin());
                    }
                    break;
                case 6: {  // the operators and set() against lists of mixed items
                    std::vector<PyValue> other = some(rng() % 30);
                    // The right operand is a list, which CPython's set operators would refuse, and
                    // it may contain repeats.
                    PyValue list_other = py_list_from_vec(other);
                    std::vector<PyValue> minus, both, either = model;
                    // Walking the model keeps its order and its stored forms: for 1 in the set and
                    // 1.0 in the list, the intersection holds 1.
                    for (const PyValue& m : model) (scan_has(other, m) ? both : minus).push_back(m);
                    // New items are checked against the model but not against each other, so
                    // repeats in other reach either and are removed by scan_unique below.
                    for (const PyValue& o : other)
                        if (!scan_has(model, o)) either.push_back(o);
                    auto op = [&](const char* o) { return show(*py_set_binop(s, list_other, o)); };
                    EXPECT_EQ(op("-"), py_repr(py_set_from_vec(scan_unique(minus)))) << what;
                    EXPECT_EQ(op("&"), py_repr(py_set_from_vec(scan_unique(both)))) << what;
                    EXPECT_EQ(op("|"), py_repr(py_set_from_vec(scan_unique(either)))) << what;
                    EXPECT_EQ(show(py_set_from_iterable(list_other)), py_repr(py_set_from_vec(scan_unique(other))))
                        << what;
                    // Stays true for an empty set. A NaN in the model makes it false even if the
                    // list holds NaN too.
                    bool subset = true;
                    for (const PyValue& m : model) subset = subset && scan_has(other, m);
                    EXPECT_EQ(show(py_is_subset(s, list_other)), subset ? "True" : "False") << what;
                    break;
                }
            }
            ASSERT_EQ(py_repr(s), py_repr(py_set_from_vec(model))) << what;
        }
    }
}

}  // namespace
}  // namespace wy
