// Costs of the runner layer: the largest prime count, factorisation of
// 15-digit semiprimes (Pollard's rho at its slowest), and whole compute round
// trips through the engine's JSON entry with the real model.
#include <benchmark/benchmark.h>

#include <string>

#include "handwritten/registry.hpp"
#include "solve/compute.hpp"
#include "model/dm_model.hpp"
#include "procedures/shared/factorize.hpp"
#include "py/builtins_numeric.hpp"

namespace {

void BM_PrimeCounting5M(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(wy::hw_call("discrete_math:prime_counting", {wy::PyValue(5000000)}));
}
BENCHMARK(BM_PrimeCounting5M)->Unit(benchmark::kMillisecond);

// Balanced factors are rho's longest search (about the square root of the smaller).
const int64_t kSemiprimes[] = {
    999998950017311,  // 31622743 · 31622777
    999998990000099,  // 9999991 · 99999989
    999999995799901,  // 100003 · 9999699967
};

void BM_FactorizeSemiprime(benchmark::State& state) {
    wy::PyValue n(kSemiprimes[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(wy::dm::factorize(n));
    state.SetLabel(std::to_string(kSemiprimes[state.range(0)]));
}
BENCHMARK(BM_FactorizeSemiprime)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Small answers, and the largest of each capability (200 digits in base 31;
// a 64-bit word).
const std::string kRequests[] = {
    R"({"key":"mobius","inputs":{"n":"12"},"target":null})",
    R"({"key":"mobius","inputs":{"n":999998950017311}})",
    R"({"key":"base_convert","inputs":{"digits":"ff","from_base":16,"to_base":2}})",
    R"({"key":"base_convert","inputs":{"digits":")" + std::string(200, 'U') + R"(","from_base":31,"to_base":2}})",
    R"({"key":"twos_complement","inputs":{"n":-5,"bits":8}})",
    R"({"key":"twos_complement","inputs":{"n":-1000000000000000,"bits":64}})",
};

void BM_ComputeJson(benchmark::State& state) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    const std::string& request = kRequests[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(wy::engine_compute_json(pack, request));
    state.SetLabel(request.substr(0, 60));
}
BENCHMARK(BM_ComputeJson)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
