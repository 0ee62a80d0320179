// The two prime sieves of the discrete-mathematics routines, alone: the byte
// sieve behind prime_counting and nth_prime with its count, and the checks'
// odd-only bit sieve, at the largest sizes the capabilities reach.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>

#include "handwritten/discrete_math/odd_sieve.hpp"
#include "handwritten/discrete_math/routines.hpp"

namespace wy {
namespace {

void BM_ByteSieveCount(benchmark::State& state) {
    for (auto _ : state) {
        auto sieve = hw_sieve(static_cast<uint64_t>(state.range(0)));
        benchmark::DoNotOptimize(std::accumulate(sieve.value().begin(), sieve.value().end(), int64_t{0}));
    }
}
BENCHMARK(BM_ByteSieveCount)->Arg(4256233)->Arg(5000000)->Unit(benchmark::kMicrosecond);

void BM_OddBitSieveCount(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(odd_sieve_count(static_cast<uint64_t>(state.range(0))));
}
BENCHMARK(BM_OddBitSieveCount)->Arg(4256233)->Arg(5000000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
