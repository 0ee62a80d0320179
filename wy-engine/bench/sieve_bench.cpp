// The two prime sieves of the discrete-mathematics routines, alone: the byte
// sieve's count behind prime_counting and nth_prime, and the checks' odd-only
// bit sieve, at a million and the largest sizes the capabilities reach.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "handwritten/discrete_math/odd_sieve.hpp"
#include "handwritten/discrete_math/routines.hpp"

namespace wy {
namespace {

void BM_ByteSieveCount(benchmark::State& state) {
    PyValue x(static_cast<int64_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(dm_prime_counting({&x, 1}));
}
BENCHMARK(BM_ByteSieveCount)->Arg(1000000)->Arg(4256233)->Arg(5000000)->Unit(benchmark::kMicrosecond);

void BM_ByteSieveNthPrime(benchmark::State& state) {
    PyValue n(static_cast<int64_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(dm_nth_prime({&n, 1}));
}
BENCHMARK(BM_ByteSieveNthPrime)->Arg(78498)->Arg(300000)->Unit(benchmark::kMicrosecond);

void BM_OddBitSieveCount(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(odd_sieve_count(static_cast<uint64_t>(state.range(0))));
}
BENCHMARK(BM_OddBitSieveCount)->Arg(1000000)->Arg(4256233)->Arg(5000000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
