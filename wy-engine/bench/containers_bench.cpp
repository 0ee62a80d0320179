// Speed of the container paths the procedures use most: dict lookups and
// assignments, set() and membership over mixed kinds, list append and index,
// sorting. Dict and set lookups should not grow with the size.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "py/collections.hpp"
#include "py/containers.hpp"
#include "py/methods.hpp"

namespace wy {
namespace {

PyValue int_dict(int64_t n) {
    std::vector<std::pair<PyValue, PyValue>> pairs;
    for (int64_t i = 0; i < n; ++i) pairs.emplace_back(i, i * 2);
    return py_dict_from_vec(std::move(pairs));
}

// d[k] for keys spread over a dict of n int keys.
void BM_DictGet(benchmark::State& state) {
    int64_t n = state.range(0);
    PyValue d = int_dict(n);
    int64_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(py_getitem(d, PyValue(k)));
        k = (k + 7) % n;
    }
}
BENCHMARK(BM_DictGet)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// d[k] = v on existing keys (a scan, then the value replaced in place).
void BM_DictSet(benchmark::State& state) {
    int64_t n = state.range(0);
    PyValue d = int_dict(n);
    int64_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(py_setitem(d, PyValue(k), PyValue(k)));
        k = (k + 7) % n;
    }
}
BENCHMARK(BM_DictSet)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// Keys of every kind that has a hash, and some without (a list, NaN).
PyValue mixed_key(int64_t i) {
    switch (i % 6) {
        case 0: return i;
        case 1: return static_cast<double>(i) + 0.5;
        case 2: return "k" + std::to_string(i);
        case 3: return py_tuple_from_vec({PyValue(i), PyValue("t")});
        case 4: return py_int_from_bigint(mpz_class(i) << 70);
        default: return i % 60 == 5 ? py_list_from_vec({PyValue(i)}) : PyValue(static_cast<double>(i));
    }
}

// d[k] over a dict of n keys of mixed kinds, one in sixty a list; the keys
// looked up are the others (a list is found by a scan, as ever).
void BM_DictGetMixed(benchmark::State& state) {
    int64_t n = state.range(0);
    std::vector<std::pair<PyValue, PyValue>> pairs;
    std::vector<PyValue> keys;
    for (int64_t i = 0; i < n; ++i) {
        pairs.emplace_back(mixed_key(i), i);
        if (!pairs.back().first.is(Kind::List)) keys.push_back(pairs.back().first);
    }
    PyValue d = py_dict_from_vec(std::move(pairs));
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(py_getitem(d, keys[k]));
        k = (k + 7) % keys.size();
    }
}
BENCHMARK(BM_DictGetMixed)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// set() of n distinct ints, as a check deduplicates a list of divisors.
void BM_SetFromInts(benchmark::State& state) {
    std::vector<PyValue> items;
    for (int64_t i = 0; i < state.range(0); ++i) items.push_back(i * 7919);
    PyValue list = py_list_from_vec(std::move(items));
    for (auto _ : state) benchmark::DoNotOptimize(py_set_from_iterable(list));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetFromInts)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// `x in s` and s.add(x) on a set of n members of mixed kinds.
void BM_SetContainsAndAdd(benchmark::State& state) {
    int64_t n = state.range(0);
    std::vector<PyValue> members;
    for (int64_t i = 0; i < n; ++i) members.push_back(mixed_key(i));
    PyValue s = py_set_from_vec(py_unique_items(std::move(members)));
    int64_t k = 0;
    for (auto _ : state) {
        PyValue x = mixed_key(k % 60 == 5 ? k + 1 : k);  // no list: its lookup scans
        benchmark::DoNotOptimize(py_contains(s, x));
        benchmark::DoNotOptimize(py_call_method(s, "add", std::span<const PyValue>(&x, 1)));
        k = (k + 7) % n;
    }
}
BENCHMARK(BM_SetContainsAndAdd)->Arg(10)->Arg(1000)->Arg(10000);

// list.append through the method call by name, 1000 per list.
void BM_ListAppend(benchmark::State& state) {
    std::vector<PyValue> arg = {PyValue(1)};
    for (auto _ : state) {
        PyValue list = py_list_from_vec({});
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(py_call_method(list, "append", arg));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ListAppend);

// list[i] over a list of 1000.
void BM_ListIndex(benchmark::State& state) {
    std::vector<PyValue> items;
    for (int i = 0; i < 1000; ++i) items.push_back(i);
    PyValue list = py_list_from_vec(std::move(items));
    int64_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(py_getitem(list, PyValue(i)));
        i = (i + 7) % 1000;
    }
}
BENCHMARK(BM_ListIndex);

// sorted() of 10**5 random ints.
void BM_Sorted(benchmark::State& state) {
    std::mt19937_64 rng(1);
    std::vector<PyValue> items;
    for (int64_t i = 0; i < state.range(0); ++i) items.push_back(static_cast<int64_t>(rng() % 1000000));
    PyValue list = py_list_from_vec(std::move(items));
    for (auto _ : state) benchmark::DoNotOptimize(py_sorted(list, false));
}
BENCHMARK(BM_Sorted)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
