// The quadratic-residue and square capabilities through the engine's JSON
// entry with the real model: every worked example, and sqrt_mod and
// two_squares near their largest inputs.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace {

void run(benchmark::State& state, const char* request) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    std::string first = wy::engine_compute_json(pack, request);
    if (first.find(R"("outcome":"SOLVED")") == std::string::npos) {
        state.SkipWithError(("not solved: " + first).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(wy::engine_compute_json(pack, request));
}

// Worked examples.
BENCHMARK_CAPTURE(run, sqrt_mod_example, R"({"key":"sqrt_mod","inputs":{"a":10,"p":13}})");
BENCHMARK_CAPTURE(run, legendre_symbol_example, R"({"key":"legendre_symbol","inputs":{"a":5,"p":11}})");
BENCHMARK_CAPTURE(run, jacobi_symbol_example, R"({"key":"jacobi_symbol","inputs":{"a":1001,"n":9907}})");
BENCHMARK_CAPTURE(run, two_squares_example, R"({"key":"two_squares","inputs":{"n":325}})");
BENCHMARK_CAPTURE(run, integer_sqrt_example, R"({"key":"integer_sqrt","inputs":{"n":1000}})");

// sqrt_mod near 10**15: the largest prime (p ≡ 5 mod 8, one pass), a prime
// 27 * 2**44 + 1 whose residues take about 22 passes, and a non-residue.
BENCHMARK_CAPTURE(run, sqrt_mod_largest_prime, R"({"key":"sqrt_mod","inputs":{"a":7,"p":999999999999989}})");
BENCHMARK_CAPTURE(run, sqrt_mod_two_power_44, R"({"key":"sqrt_mod","inputs":{"a":3,"p":474989023199233}})");
BENCHMARK_CAPTURE(run, sqrt_mod_non_residue,
                  R"({"key":"sqrt_mod","inputs":{"a":-1000000000000000,"p":999999999999989}})");

// jacobi_symbol with a semiprime modulus near 10**15 (31622743 * 31622779).
BENCHMARK_CAPTURE(run, jacobi_symbol_semiprime, R"({"key":"jacobi_symbol","inputs":{"a":1001,"n":999999013262797}})");

// two_squares at 10**12: the search makes 707107 passes whatever the answer.
BENCHMARK_CAPTURE(run, two_squares_largest, R"({"key":"two_squares","inputs":{"n":1000000000000}})")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, two_squares_largest_none, R"({"key":"two_squares","inputs":{"n":999999999999}})")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
