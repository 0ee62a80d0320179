// Cost of the runtime's basic value work: making and copying values of the
// common kinds, equality, and repr.
#include <benchmark/benchmark.h>

#include <vector>

#include "py/equality.hpp"
#include "py/text.hpp"
#include "py/value.hpp"

namespace wy {
namespace {

// The value, 3 to the power 100, lies far above the largest 64-bit integer, so it cannot be
// handled as a machine word.
PyValue big_int() {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 3, 100);  // 159 bits
    return py_int_from_bigint(z);
}

// Gives the list 0 to n-1. The reserve keeps the vector from growing while it is filled, so the
// cost measured is one allocation of the vector plus the elements and the wrapping. n must not be
// negative, since the cast would turn it into a huge size.
PyValue int_list(int n) {
    std::vector<PyValue> xs;
    xs.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) xs.emplace_back(i);
    return py_list_from_vec(std::move(xs));
}

// ---- construction ----

void BM_MakeSmallInt(benchmark::State& state) {
    // The counter changes on each pass, so the value made is not one constant.
    int64_t i = 0;
    for (auto _ : state) {
        PyValue v(i++);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_MakeSmallInt);

void BM_MakeBigInt(benchmark::State& state) {
    // The power is worked out once, before the loop; only the wrapping of z in a value is timed.
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 3, 100);
    for (auto _ : state) {
        PyValue v = py_int_from_bigint(z);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_MakeBigInt);

void BM_MakeStr(benchmark::State& state) {
    for (auto _ : state) {
        PyValue v("a short text");
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_MakeStr);

void BM_MakeList(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Each pass also destroys its list at the closing brace, so the time covers filling and
    // releasing n elements.
    for (auto _ : state) {
        PyValue v = int_list(n);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_MakeList)->Arg(10)->Arg(1000);

// ---- copies (a copy of a shared kind adds a holder, never deep-copies) ----

void BM_Copy(benchmark::State& state, PyValue original) {
    // `original` lives through the whole loop, so dropping a copy never releases the last holder.
    for (auto _ : state) {
        PyValue copy = original;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK_CAPTURE(BM_Copy, small_int, PyValue(12345));
BENCHMARK_CAPTURE(BM_Copy, big_int, big_int());
BENCHMARK_CAPTURE(BM_Copy, str, PyValue("a short text"));
BENCHMARK_CAPTURE(BM_Copy, list_1000, int_list(1000));

// ---- equality ----

void BM_Eq(benchmark::State& state, PyValue a, PyValue b) {
    for (auto _ : state) benchmark::DoNotOptimize(py_eq(a, b));
}
BENCHMARK_CAPTURE(BM_Eq, small_ints, PyValue(12345), PyValue(12345));
BENCHMARK_CAPTURE(BM_Eq, int_float, PyValue(12345), PyValue(12345.0));
BENCHMARK_CAPTURE(BM_Eq, big_ints, big_int(), big_int());
BENCHMARK_CAPTURE(BM_Eq, strs, PyValue("a short text"), PyValue("a short text"));
BENCHMARK_CAPTURE(BM_Eq, lists_1000, int_list(1000), int_list(1000));

// ---- repr ----

void BM_Repr(benchmark::State& state, PyValue v) {
    for (auto _ : state) benchmark::DoNotOptimize(py_repr(v));
}
BENCHMARK_CAPTURE(BM_Repr, small_int, PyValue(-1234567));
BENCHMARK_CAPTURE(BM_Repr, float, PyValue(0.1));
BENCHMARK_CAPTURE(BM_Repr, big_int, big_int());
// The apostrophe matters: Python's repr switches to double quotes for such a text.
BENCHMARK_CAPTURE(BM_Repr, str, PyValue("it's a short text"));
BENCHMARK_CAPTURE(BM_Repr, list_1000, int_list(1000));

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
